/*
 * Declares the trophy board popup, which keeps the last decoded reply together with the objects
 * built from it. CallServerRequest starts a fetch and OnReply replaces both in one go.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/protocol/TrophiesLeaderboardResponse.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/leaderboards/LeaderboardViewItem.h"

namespace mx {

// The overall trophy board, asked for once when the popup wakes; the list shows when the reply is in.
class TrophiesLeaderboard : public BasePopup, public IPopup<> {
public:
    TrophiesLeaderboard() = default;
    TrophiesLeaderboard(const TrophiesLeaderboard&) = default;

    engine::Ref<LeaderboardViewItem> ViewItemMouldset;
    engine::Ref<LeaderboardViewItem> SplitterMouldset;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::GameObject> _scrolView;
    // Empty until the first readable reply; Show uses this to decide whether the list may be seen.
    std::optional<TrophiesLeaderboardResponse> currentLeaderboard;

    void Awake() override;
    void Show() override;
    void CallServerRequest();

    const std::vector<engine::Ref<engine::GameObject>>& addedItems() const { return _allAddedItems; }

private:
    void OnReply(const std::string& text);
    void OnClose() { Close(); }

    // Objects put in the list by the last Fill, kept so that the next reply can clear them.
    std::vector<engine::Ref<engine::GameObject>> _allAddedItems;
};

}  // namespace mx
