/*
 * Turns ranking replies into the league state held here and decides from it which popup to show. A
 * reply enters through StartLoadData and ResponseHandler, which fills LeagueData, the clock values
 * and the stored rank, raises the loaded event and then lets the caller's callback run. Show calls
 * use the held data or fetch it first, and both ways end in ShowLoaded. What must outlast a run,
 * such as the last seen week and the claimed salary week, lives in PrefsHelper.
 */
#include "src/social/leagues/RatingSystem.h"

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/account/GameServiceQueries.h"
#include "src/account/ProfileServerCommands.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/ProfileManager.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/JsonCodec.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/account/economy/SharedUtcClock.h"
#include "src/social/leagues/AllRanksPopup.h"
#include "src/social/leagues/RatingPopup.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

std::optional<int> UserId() {
    ProfileManager* profile = Profile();
    return profile != nullptr ? profile->UserId() : std::nullopt;
}

bool RiderSetupCompleted() {
    if (FirstRiderSetup* setup = FirstRiderSetup::Instance()) return setup->IsRiderSetupCompleted();
    return PrefsHelper::GetInt(PrefsKeys::IsRiderSetup, 0) > 0;
}

// The end of the league week as a plain UTC date-time text; kept for the record only.
std::string DateText(std::int64_t milliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    return text;
}

// The week a payout pays for: its own when the service names it, else the week before the reply's.
int PayoutWeek(const WeeklyPayout& payout, const RankData& data) {
    // A reply for week 12 with a payout that names no week gives week 11.
    return payout.week.value_or(data.week - 1);
}

}  // namespace

void RatingSystem::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Dropping the mark at startup makes the popup decision once per run; ResetLeagueData leaves
    // it in place, so a second sync in the same run stays quiet for the same player.
    PrefsHelper::DeleteKey(kRatingPopupShowed);
    if (PrefsHelper::HasKey(kCurrentRank)) {
        // The clamp keeps a stored number outside 0 to 9 from becoming a Rank; 12 would load as 9.
        CurrentRank = static_cast<Rank>(std::clamp(PrefsHelper::GetInt(kCurrentRank), 0, 9));
    }
}

void RatingSystem::Start() {
    if (ProfileManager* profile = Profile()) {
        profile->AlreadySignInEvent.Add(this, &RatingSystem::ResetLeagueData);
        _listening = true;
    }
}

void RatingSystem::OnDestroy() {
    if (_listening) {
        if (ProfileManager* profile = Profile())
            profile->AlreadySignInEvent.Remove(this, &RatingSystem::ResetLeagueData);
    }
    Singleton<RatingSystem>::OnDestroy();
}

bool RatingSystem::ResponseHandler(const std::string& text) {
    std::optional<RankData> data = JsonCodec::JsonDecode<RankData>(text);
    if (!data) {
        engine::Debug::LogWarning("Leagues: the ranking reply could not be read");
        return false;
    }
    LeagueData = std::move(data);
    _isDataLoaded = true;
    // The reply gives the time remaining, not an end time, so the moment of receipt is kept with
    // it; UpdateTime counts down from this pair.
    _timerStart = SharedUtcClock::NowMilliseconds();
    _endTime = LeagueData->endsIn;
    nlohmann::json timer;
    timer["UserId"] = UserId().value_or(0);
    timer["Time"] = DateText(_timerStart + _endTime);
    PrefsHelper::SetString(kRatingTimer, timer.dump());
    CurrentRank = static_cast<Rank>(std::clamp(LeagueData->currentLeague, 0, 9));
    PrefsHelper::SetInt(kCurrentRank, static_cast<int>(CurrentRank));
    // Raised last, so listeners find the data, the clock values and the rank already set; it also
    // runs before the StartLoadData callback.
    OnLeagueDataLoaded.Invoke(*LeagueData);
    return true;
}

void RatingSystem::StartLoadData(std::function<void()> callback) {
    ProfileServerCommands* client = ProfileServerCommands::Instance();
    if (client == nullptr) return;
    engine::Ref<RatingSystem> self(this);
    client->GetRatingData(GameServiceQueries::Ranking(),
                          [self, callback = std::move(callback)](const std::string& text) {
                              RatingSystem* rating = self.Get();
                              // The keeper is looked up again because it may be gone when the
                              // reply arrives; an unreadable reply ends here, without the
                              // callback.
                              if (rating == nullptr || !rating->ResponseHandler(text)) return;
                              if (callback) callback();
                          });
}

void RatingSystem::UpdateTime() {
    if (!LeagueData) return;
    // 32-bit, as the reply's own field.
    const std::int64_t elapsed = SharedUtcClock::NowMilliseconds() - _timerStart;
    // Computed from the untouched _endTime rather than from endsIn, so repeated calls do not
    // subtract the same time twice: 600000 at receipt gives 540000 after 60 seconds and 510000
    // after 90. Past the end of the week the result is negative.
    LeagueData->endsIn = static_cast<int>(static_cast<std::int64_t>(_endTime) - elapsed);
}

int RatingSystem::GetTimer() {
    UpdateTime();
    return LeagueData ? LeagueData->endsIn : 0;
}

int RatingSystem::GetCurrentRank() {
    return PrefsHelper::GetInt(kCurrentRank, 0);
}

void RatingSystem::CheckRatingTimer() {
    if (!RiderSetupCompleted()) return;
    const std::optional<int> user = UserId();
    if (user && PrefsHelper::HasKey(kRatingPopupShowed) && PrefsHelper::GetInt(kRatingPopupShowed) == *user) return;
    engine::Ref<RatingSystem> self(this);
    StartLoadData([self] {
        RatingSystem* rating = self.Get();
        if (rating == nullptr || !rating->LeagueData) return;
        // Marked only once a reply was handled, so a failed fetch leaves the decision open for the
        // next call.
        if (const std::optional<int> id = UserId()) PrefsHelper::SetInt(kRatingPopupShowed, *id);
        const RankData& data = *rating->LeagueData;
        const int week = data.week;
        // With week 12 stored, a reply for 12 shows the current board, and one for 13 shows last
        // week's results and then stores 13. With nothing stored, the results show only if the
        // reply has a previous board.
        if (PrefsHelper::HasKey(kRatingWeek)) {
            if (PrefsHelper::GetInt(kRatingWeek) == week) {
                rating->ShowLoaded(PopupType::RatingLeaderBoard);
                return;
            }
            rating->ShowLoaded(PopupType::RanksPromotion);
        } else {
            rating->ShowLoaded(data.previousBoard.empty() ? PopupType::RatingLeaderBoard : PopupType::RanksPromotion);
        }
        PrefsHelper::SetInt(kRatingWeek, week);
    });
}

void RatingSystem::ResetLeagueData() {
    _isDataLoaded = false;
    _endTime = 0;
    LeagueData.reset();
    _timerStart = 0;
    PrefsHelper::DeleteKey(kRatingTimer);
    const std::optional<int> user = UserId();
    // The week is forgotten only when the popup mark belongs to a different player, so the
    // newcomer is treated as having no stored week. This must come before CheckRatingTimer, whose
    // callback reads the week and overwrites the mark.
    if (PrefsHelper::HasKey(kRatingWeek) && user && PrefsHelper::HasKey(kRatingPopupShowed) &&
        PrefsHelper::GetInt(kRatingPopupShowed) != *user) {
        PrefsHelper::DeleteKey(kRatingWeek);
    }
    CheckRatingTimer();
}

void RatingSystem::ShowRankingLeaderBoardPopup() {
    ShowPopup(PopupType::RatingLeaderBoard);
}

void RatingSystem::ShowAllRankingsPopup() {
    ShowPopup(PopupType::RatingAllRankings);
}

void RatingSystem::ShowWeeklyRanksPromotion() {
    ShowPopup(PopupType::RanksPromotion);
}

void RatingSystem::ShowWeeklyLeaguePromotion() {
    ShowPopup(PopupType::LeaguePromotion);
}

void RatingSystem::ShowPopup(PopupType type) {
    if (_isDataLoaded && LeagueData) {
        ShowLoaded(type);
        return;
    }
    engine::Ref<RatingSystem> self(this);
    StartLoadData([self, type] {
        if (RatingSystem* rating = self.Get()) rating->ShowLoaded(type);
    });
}

void RatingSystem::ShowLoaded(PopupType type) {
    if (!LeagueData) return;
    // Refreshed before the popup gets the data, so endsIn is the time left now and not at receipt.
    UpdateTime();
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    if (type == PopupType::RatingLeaderBoard || type == PopupType::RanksPromotion) {
        popups->ShowPopup(PopupInfo<RatingPopup>(popups->GetPopupByType(type), false), *LeagueData);
    } else {
        popups->ShowPopup(PopupInfo<AllRanksPopup>(popups->GetPopupByType(type), false), *LeagueData);
    }
}

// Sums the payouts later than the claimed week. With week 10 claimed and payouts of 50 for week
// 10, 100 for 11 and 200 for 12, it returns 300 and sets claimWeek to 12. With nothing to claim,
// claimWeek stays at the claimed week, so it never moves back.
int RatingSystem::UnclaimedSalary(const RankData& data, int& claimWeek) {
    // The default of -1 lets a payout for week 0 count when nothing was claimed.
    const int claimed = PrefsHelper::GetInt(kSalaryClaimedWeek, -1);
    int salary = 0;
    claimWeek = claimed;
    for (const WeeklyPayout& payout : data.payouts) {
        const int week = PayoutWeek(payout, data);
        if (week <= claimed) continue;
        salary += payout.coins;
        claimWeek = std::max(claimWeek, week);
    }
    return salary;
}

void RatingSystem::CheckToShowSalaryPopup() {
    if (!LeagueData || LeagueData->payouts.empty()) return;
    int week = 0;
    const int salary = UnclaimedSalary(*LeagueData, week);
    if (salary <= 0) return;
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    StandardPopupData data;
    const std::string text = std::to_string(salary);
    data.OptionalCallbacks.push_back([text](engine::Object* target) {
        if (auto* sdf = dynamic_cast<engine::SdfText*>(target)) sdf->set_text(text);
        if (auto* plain = dynamic_cast<engine::Text*>(target)) plain->set_text(text);
    });
    engine::Ref<RatingSystem> self(this);
    data.YesButtonCallback = [self] {
        if (RatingSystem* rating = self.Get()) rating->ClaimSalary();
    };
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::WeeklySalary), false), data);
}

void RatingSystem::ClaimSalary() {
    if (!LeagueData) return;
    int week = 0;
    // Worked out again at the moment of the claim, not taken from the popup, so payouts from a
    // reply handled in between are included.
    const int salary = UnclaimedSalary(*LeagueData, week);
    if (salary <= 0) return;
    // Stored first: whatever happens to the coins, this payout is never offered again.
    PrefsHelper::SetInt(kSalaryClaimedWeek, week);
    if (CurrencyController* currencies = CurrencyController::Instance()) {
        currencies->Coins.IncreaseWithoutServerUpdate(salary);
    }
}

// Pays by CurrentRank from the dictionary and, unlike ClaimSalary, neither reads nor moves the
// claimed week.
void RatingSystem::AddSalary() {
    GameDictionaryManager* manager = GameDictionaryManager::Instance();
    if (manager == nullptr || !manager->GameDictionary) return;
    const Data::LeagueInfo* info = manager->GameDictionary->GetLeagueInfo(CurrentRank);
    if (info == nullptr) {
        engine::Debug::LogError("Leagues: the game dictionary has no league " +
                                std::to_string(static_cast<int>(CurrentRank)));
        return;
    }
    if (CurrencyController* currencies = CurrencyController::Instance()) {
        currencies->Coins.Increase(info->Preferences.RankSalary);
    }
}

}  // namespace mx
