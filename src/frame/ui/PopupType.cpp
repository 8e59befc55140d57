/*
 * Turns a popup id into its enumerator's name by using the id's number as an index into one fixed
 * table. The names are more than log text: StandardPopupTemplates builds a localization term base
 * from one, so CheckHaveAccountStartSetup gives "Popups/CheckHaveAccountStartSetup". Changing that
 * string also changes which terms the template looks up.
 */
#include "src/frame/ui/PopupType.h"

#include <array>

namespace mx {

namespace {
// Position is the id: entry 0 is "None" and entry 41 is "Reserved41". The order must follow the
// enum, and reserved or deleted numbers keep their places. One string too many fails to compile,
// but one too few compiles and leaves a null pointer at the end, which must not reach the
// std::string made in ToString.
constexpr std::array<const char*, kPopupTypeCount> kNames{"None",
                                                          "Settings",
                                                          "Leaderboard",
                                                          "Reserved3",
                                                          "NeedLogin",
                                                          "Deleted0",
                                                          "Loader",
                                                          "JerseyInfoEdit",
                                                          "Deleted1",
                                                          "Deleted2",
                                                          "Deleted3",
                                                          "Nickname",
                                                          "LoginToFacebook",
                                                          "FortuneWheel",
                                                          "PausePopup_Game",
                                                          "FortuneWheelPopup_Game",
                                                          "InapsAndCurrencyShop",
                                                          "Leaderboard_Game",
                                                          "DivisionLoader",
                                                          "TrophiesLeaderboard",
                                                          "StartRiderSetup",
                                                          "RiderSetup1",
                                                          "RiderSetup2",
                                                          "RiderSetup3",
                                                          "FinRiderSetup",
                                                          "VeskPassword",
                                                          "CheckNeedRiderSetup",
                                                          "LowFuelEnergy",
                                                          "AddFirstCoins",
                                                          "Reserved29",
                                                          "ReturnedLoginToFacebook",
                                                          "NewsPopup",
                                                          "ReturnOrLinkToSoc",
                                                          "LinkSocialAccounts",
                                                          "LinkSocialAccountsStartSetup",
                                                          "CheckHaveAccountStartSetup",
                                                          "RatingLeaderBoard",
                                                          "RatingAllRankings",
                                                          "RanksPromotion",
                                                          "LeaguePromotion",
                                                          "FindOpponentCarousele1V1",
                                                          "Reserved41"};
}  // namespace

std::string ToString(PopupType value) {
    const int n = static_cast<int>(value);
    // An enum class over int can hold numbers that have no enumerator, so both ends are checked
    // before indexing: 42 gives "42" and -1 gives "-1".
    if (n < 0 || n >= kPopupTypeCount) return std::to_string(n);
    // n is 0 to 41 here, so the cast to an unsigned index cannot wrap; 13 gives "FortuneWheel".
    return kNames[static_cast<std::size_t>(n)];
}

}  // namespace mx
