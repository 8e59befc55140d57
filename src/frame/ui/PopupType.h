#pragma once

#include <string>

namespace mx {

// Ids of the popups and popup panels. The numbers are stored by scene data (the popup dictionary,
// panel bindings, buttons), so they never change; the reserved numbers have no popup.
enum class PopupType : int {
    None = 0,
    Settings = 1,
    Leaderboard = 2,
    Reserved3 = 3,
    NeedLogin = 4,
    Deleted0 = 5,
    Loader = 6,
    JerseyInfoEdit = 7,
    Deleted1 = 8,
    Deleted2 = 9,
    Deleted3 = 10,
    Nickname = 11,
    LoginToFacebook = 12,
    FortuneWheel = 13,
    PausePopup_Game = 14,
    FortuneWheelPopup_Game = 15,
    InapsAndCurrencyShop = 16,
    Leaderboard_Game = 17,
    DivisionLoader = 18,
    TrophiesLeaderboard = 19,
    StartRiderSetup = 20,
    RiderSetup1 = 21,
    RiderSetup2 = 22,
    RiderSetup3 = 23,
    FinRiderSetup = 24,
    VeskPassword = 25,
    CheckNeedRiderSetup = 26,
    LowFuelEnergy = 27,
    AddFirstCoins = 28,
    Reserved29 = 29,
    ReturnedLoginToFacebook = 30,
    NewsPopup = 31,
    ReturnOrLinkToSoc = 32,
    LinkSocialAccounts = 33,
    LinkSocialAccountsStartSetup = 34,
    CheckHaveAccountStartSetup = 35,
    RatingLeaderBoard = 36,
    RatingAllRankings = 37,
    RanksPromotion = 38,
    LeaguePromotion = 39,
    FindOpponentCarousele1V1 = 40,
    Reserved41 = 41,
};

inline constexpr int kPopupTypeCount = 42;

// The enumerator's name; a number outside the table reads as its digits.
std::string ToString(PopupType value);

}  // namespace mx
