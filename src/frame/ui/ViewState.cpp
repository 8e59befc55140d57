/*
 * Turns a menu state into its name by using the state's number as an index into a constant table.
 * The table has to stay in step with the enumeration in the header: same order, same count. A
 * number outside the table comes back as digits, so a value read from scene data still gives
 * usable text.
 */
#include "src/frame/ui/ViewState.h"

#include <array>

namespace mx {

namespace {
// The position in this list is the enumerator's number, so a new state goes at the same place in
// both. For instance, ViewState::Shop is 18 and "Shop" stands at index 18. The array size comes
// from kViewStateCount: one name too many does not compile, but one too few leaves a null pointer
// at the end, which must not reach the std::string made in ToString.
constexpr std::array<const char*, kViewStateCount> kNames{"MainMenu",
                                                          "PlayMenu",
                                                          "CareerMenu",
                                                          "MultiplayerMenu",
                                                          "FMXMenu",
                                                          "SXMenu",
                                                          "SchoolYardMenu",
                                                          "None",
                                                          "ShopPanel",
                                                          "CustomizationPanel",
                                                          "TiersPanel",
                                                          "BikeDetailCustomizationPanel",
                                                          "MXMenu",
                                                          "Mansion_MX",
                                                          "TutorialsMenu",
                                                          "SelectBikePanelNew",
                                                          "CustomizePlasticPanelNew",
                                                          "CustomizeBikePanelNew",
                                                          "Shop",
                                                          "OneVsOne",
                                                          "Divisions",
                                                          "FindOpponent1vs1",
                                                          "IntroPanel_Game",
                                                          "PlayPanel_Game",
                                                          "ResultMultiplayerPanel_Game",
                                                          "MidleResultMultiplayerPanel_Game",
                                                          "TrainingMenu",
                                                          "PracticesMenu",
                                                          "TryAgainPracticePanel_Game",
                                                          "SelectPath_Game",
                                                          "SelectTurn_Game",
                                                          "FmxFinPanel",
                                                          "RiderSetup1",
                                                          "TrackPracticeMenu",
                                                          "DivisionsPractice",
                                                          "TracksPractice",
                                                          "SpecialMenu",
                                                          "MansionPracticesMenu",
                                                          "DivisionsEarlyAccess"};
}  // namespace

std::string ToString(ViewState value) {
    const int n = static_cast<int>(value);
    // The underlying type is int, so a cast can yield negative or too large numbers; both are
    // caught before indexing. With 39 states, 38 gives "DivisionsEarlyAccess" while 39 gives "39"
    // and -1 gives "-1".
    if (n < 0 || n >= kViewStateCount) return std::to_string(n);
    // The range check above makes the cast to an unsigned index lossless.
    return kNames[static_cast<std::size_t>(n)];
}

}  // namespace mx
