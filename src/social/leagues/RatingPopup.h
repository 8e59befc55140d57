#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/RankData.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/leagues/RatingLeaderboardItem.h"

namespace mx {

// The league board: this week's group board, or last week's in the results variant (whose salary
// buttons offer the weekly salary and whose all-leagues button opens the promotion view). The best
// quarter of a group is set off by the promoted splitter, the worst by the demoted one.
class RatingPopup : public BasePopup, public IPopup<RankData> {
public:
    RatingPopup() = default;
    RatingPopup(const RatingPopup&) = default;

    engine::Ref<RatingLeaderboardItem> _itemMouldset;
    engine::Ref<engine::GameObject> _PromotedSplitterMouldset;
    engine::Ref<engine::GameObject> _DemotedSplitterMouldset;
    engine::Ref<engine::Image> _leagueIcon;
    engine::Ref<engine::Text> _leagueText;
    engine::Ref<engine::Text> _endLeagueTime;
    engine::Ref<engine::Transform> _itemsRoot;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<engine::Button>> _checkSalary;
    engine::Ref<engine::Button> _showAllRankings;
    bool _isResults = false;

    void Show(const RankData& data) override;
    void OnEnable() override;
    void OnDisable() override;

    // The rows and splitters added, in order.
    const std::vector<engine::Ref<engine::GameObject>>& addedItems() const { return _added; }

private:
    void OnClose() { Close(); }
    void OnCheckSalary();
    void OnShowAllRankings();

    std::vector<engine::Ref<engine::GameObject>> _added;
};

}  // namespace mx
