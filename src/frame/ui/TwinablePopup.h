#pragma once

#include <string>

namespace mx {

// Ids of the yes/no popups (templates of the popup dictionary) and of the older scene popups. The
// numbers are stored by scene data; the reserved numbers have no popup.
enum class TwinablePopup : int {
    None = 0,
    DivisionDownloadDialog = 1,
    OtherPopup = 2,
    StartLootboxOpeningPopup = 3,
    EmptyState = 4,
    LeaveTrainingPopup = 5,
    Reserved6 = 6,
    Reserved7 = 7,
    PrivacyTermsPopup = 8,
    BetaVersion = 9,
    LowOnRefill = 10,
    FreeCoins = 11,
    WinFortuneWheelPopup = 12,
    PracticeModePopup = 13,
    Reserved14 = 14,
    Reserved15 = 15,
    Reserved16 = 16,
    Reserved17 = 17,
    StartTutorialOffer = 18,
    WeeklySalary = 19,
    AwaitLoginFB = 20,
    FinRiderSetup = 21,
    NewVersionPanel = 22,
    CloseTutorialPopup = 23,
    SeverDisconnect = 24,
    RatingRules = 25,
};

inline constexpr int kTwinablePopupCount = 26;

// The enumerator's name; a number outside the table reads as its digits.
std::string ToString(TwinablePopup value);

}  // namespace mx
