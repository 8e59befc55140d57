#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/RankData.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/leagues/LeagueItem.h"

namespace mx {

// The ten leagues, best first, with their bonus and salary; in the results variant also the week's
// promotion or demotion (text and arrow), and closing it offers the weekly salary.
class AllRanksPopup : public BasePopup, public IPopup<RankData> {
public:
    AllRanksPopup() = default;
    AllRanksPopup(const AllRanksPopup&) = default;

    engine::Ref<LeagueItem> _itemMouldset;
    engine::Ref<engine::Button> _ruelsButton;
    engine::Ref<engine::Button> _backButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Transform> _itemsRoot;
    engine::Ref<engine::Text> _promotedText;
    engine::Ref<engine::GameObject> _promotedArrow;
    bool _isResult = false;
    engine::Ref<engine::ScrollRect> _scrollRect;

    void Show(const RankData& data) override;
    void Close() override;
    void ShowRules();
    void OnEnable() override;
    void OnDisable() override;

    // The rows and arrows added, in order.
    const std::vector<engine::Ref<engine::GameObject>>& addedItems() const { return _added; }

private:
    void OnClose() { Close(); }
    void OnBack();

    std::vector<engine::Ref<engine::GameObject>> _added;
};

}  // namespace mx
