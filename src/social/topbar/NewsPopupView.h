#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/account/protocol/NewsArray.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/topbar/NewsItemView.h"

namespace mx {

// The news popup: the game service's news items in a scrolling list, newest first.
class NewsPopupView : public BasePopup, public IPopup<NewsArray> {
public:
    NewsPopupView() = default;
    NewsPopupView(const NewsPopupView&) = default;

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::Ref<NewsItemView> _newsItemViewMouldset;
    engine::Ref<engine::ScrollRect> _scrollRect;

    // Opens the popup with the list.
    static void ShowNews(const NewsArray& news);

    void Show(const NewsArray& news) override;
    // An item grew (or shrank) by `change`: the content follows and the list scrolls to it.
    void UpdateSize(float change, NewsItemView* item);
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<NewsItemView>>& items() const { return _newsItemViews; }
    // The scroll position UpdateSize last aimed at.
    float targetScroll() const { return _targetScroll; }

private:
    void OnClose() { CompleteClose(); }

    std::vector<engine::Ref<NewsItemView>> _newsItemViews;
    float _targetScroll = 1.0f;
};

}  // namespace mx
