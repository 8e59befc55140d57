#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "src/account/protocol/LeaderboardResponse.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/leaderboards/LeaderboardTracksButtons.h"
#include "src/social/leaderboards/LeaderboardViewItem.h"

namespace mx {

class Division;
class TrackLevelInfo;

// The track leaderboard of one division: a button per track, the board type and time range toggles,
// and the board of the selection, asked of the game service at every change.
class Leaderboard : public BasePopup, public IPopup<std::shared_ptr<Division>> {
public:
    Leaderboard() = default;
    Leaderboard(const Leaderboard&) = default;

    engine::Ref<LeaderboardViewItem> ViewItemMouldset;
    engine::Ref<LeaderboardViewItem> SplitterMouldset;
    engine::Ref<engine::Button> TrackButtonMouldset;
    engine::Ref<LeaderboardTracksButtons> ButtonsAnimation;
    std::vector<engine::Ref<engine::Toggle>> BoardTypeToggles;
    std::vector<engine::Ref<engine::Toggle>> OverallDailyToggles;
    std::vector<engine::Ref<engine::Button>> _closeBUttons;

    std::optional<LeaderboardResponse> currentLeaderboard;
    int currentTimeRange = 0;
    int currentBoardType = 0;
    int currentDiscipline = 0;
    int currentDivision = 0;
    std::string currentTrackId;

    void Show(const std::shared_ptr<Division>& division) override;
    // The board of the race being played.
    void ShowLeaderboardInGame(const TrackLevelInfo& series, int divisionId);
    void CallServerRequest();
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<engine::GameObject>>& addedItems() const { return _allAddedItems; }
    const std::vector<engine::Ref<engine::GameObject>>& addedTrackButtons() const { return _allAddedTrackButtons; }

private:
    void InitializeToggles();
    void Select(const std::string& trackId);
    void OnReply(const std::string& text);

    std::vector<engine::Ref<engine::GameObject>> _allAddedItems;
    std::vector<engine::Ref<engine::GameObject>> _allAddedTrackButtons;
};

}  // namespace mx
