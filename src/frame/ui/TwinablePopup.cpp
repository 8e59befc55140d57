/*
 * Gives the name of a yes/no or scene popup id by indexing a fixed table with its number.
 * StandardPopupTemplates puts the result into localization terms and TwinablePopupsActions into
 * error messages, so a changed string reaches both.
 */
#include "src/frame/ui/TwinablePopup.h"

#include <array>

namespace mx {

namespace {
// The index is the stored number, so reserved entries hold their places: without "Reserved6" and
// "Reserved7", id 8 would read "BetaVersion" or later instead of "PrivacyTermsPopup". A missing
// last string still compiles and leaves a null pointer there.
constexpr std::array<const char*, kTwinablePopupCount> kNames{"None",
                                                              "DivisionDownloadDialog",
                                                              "OtherPopup",
                                                              "StartLootboxOpeningPopup",
                                                              "EmptyState",
                                                              "LeaveTrainingPopup",
                                                              "Reserved6",
                                                              "Reserved7",
                                                              "PrivacyTermsPopup",
                                                              "BetaVersion",
                                                              "LowOnRefill",
                                                              "FreeCoins",
                                                              "WinFortuneWheelPopup",
                                                              "PracticeModePopup",
                                                              "Reserved14",
                                                              "Reserved15",
                                                              "Reserved16",
                                                              "Reserved17",
                                                              "StartTutorialOffer",
                                                              "WeeklySalary",
                                                              "AwaitLoginFB",
                                                              "FinRiderSetup",
                                                              "NewVersionPanel",
                                                              "CloseTutorialPopup",
                                                              "SeverDisconnect",
                                                              "RatingRules"};
}  // namespace

std::string ToString(TwinablePopup value) {
    const int n = static_cast<int>(value);
    // Guards the index below, as a number read from data need not be an enumerator: 25 gives
    // "RatingRules", 26 gives "26".
    if (n < 0 || n >= kTwinablePopupCount) return std::to_string(n);
    return kNames[static_cast<std::size_t>(n)];
}

}  // namespace mx
