#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/account/protocol/RankData.h"
#include "src/content/Rank.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

// The keeper of the weekly leagues for the whole run: fetches the ranking ("/ranking"), keeps the current
// league, decides once per run and player which league popup follows the login sync (last week's results
// when a new league week has begun, else the current board), offers the weekly salary and tells the time
// left in the week. Main thread only.
class RatingSystem : public Singleton<RatingSystem> {
public:
    RatingSystem() = default;
    RatingSystem(const RatingSystem&) = default;

    static constexpr const char* kCurrentRank = "CurrentRank";
    static constexpr const char* kRatingWeek = "RatingWeek";
    static constexpr const char* kRatingPopupShowed = "RatingPopupShowed";
    static constexpr const char* kRatingTimer = "RatingTimer";
    // The last league week whose salary was taken: a payout is offered until it is claimed, and claimed
    // before its coins are added, so neither a second Yes nor a restart can add it twice.
    static constexpr const char* kSalaryClaimedWeek = "RatingSalaryClaimedWeek";

    // Raised after every handled ranking reply.
    engine::Event<const RankData&> OnLeagueDataLoaded;
    Rank CurrentRank = Rank::Squid;
    std::optional<RankData> LeagueData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The once-per-run popup decision (the end of each successful login sync, and after a reset).
    void CheckRatingTimer();
    // A social sign-in found the player already signed in: forget the loaded data (and last week's
    // decision when another player signed in on this device), then decide again.
    void ResetLeagueData();
    // GET the ranking; a handled reply then runs the callback. A reply that cannot be read changes nothing.
    void StartLoadData(std::function<void()> callback);

    void ShowRankingLeaderBoardPopup();
    void ShowAllRankingsPopup();
    void ShowWeeklyRanksPromotion();
    void ShowWeeklyLeaguePromotion();

    // The weekly salary popup: the coins of the payouts not claimed yet; Yes claims them, then adds them
    // to the coins without an upload (the backend credited them already).
    void CheckToShowSalaryPopup();
    // The current league's salary, added with an upload.
    void AddSalary();

    // Milliseconds left in the league week (32-bit, as the reply carries it).
    int GetTimer();
    // The stored league (0 when none is stored).
    static int GetCurrentRank();
    bool IsDataLoaded() const { return _isDataLoaded; }

    // Handles a ranking reply; false (nothing changed) when it cannot be read.
    bool ResponseHandler(const std::string& text);
    // The coins of the payouts after the claimed week, and the week that claims them.
    static int UnclaimedSalary(const RankData& data, int& claimWeek);

private:
    void ShowPopup(PopupType type);
    void ShowLoaded(PopupType type);
    void UpdateTime();
    void ClaimSalary();

    std::int64_t _timerStart = 0;
    int _endTime = 0;
    bool _isDataLoaded = false;
    bool _listening = false;
};

}  // namespace mx
