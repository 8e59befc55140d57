/*
 * Shows the news as copies of one template item inside a scrolling content area. ShowNews asks the
 * PopupController for the popup, whose Show rebuilds the list; each item later reports its height
 * changes through UpdateSize, which resizes the content and scrolls to that item.
 */
#include "src/social/topbar/NewsPopupView.h"

#include "engine/core/Object.h"
#include "engine/ui/UiTweens.h"
#include "src/frame/ui/PopupController.h"
#include "src/account/economy/SharedUtcClock.h"

namespace mx {

void NewsPopupView::ShowNews(const NewsArray& news) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<NewsPopupView>(popups->GetPopupByType(PopupType::NewsPopup), false), news);
}

// Close handlers are added here and removed in OnDisable, so a popup enabled again does not close
// twice on one press.
void NewsPopupView::OnEnable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &NewsPopupView::OnClose);
    }
}

void NewsPopupView::OnDisable() {
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &NewsPopupView::OnClose);
    }
}

void NewsPopupView::Show(const NewsArray& news) {
    // Items of an earlier showing are destroyed first; otherwise reopening the popup would stack
    // the new list under the old one.
    for (const auto& view : _newsItemViews) {
        if (NewsItemView* item = view.Get()) engine::Object::Destroy(item->gameObject());
    }
    _newsItemViews.clear();
    NewsItemView* mould = _newsItemViewMouldset.Get();
    const std::int64_t now = SharedUtcClock::NowMilliseconds();
    engine::RectTransform* content = _contentRect.Get();
    for (const NewsData& entry : news.news) {
        if (mould == nullptr) break;
        NewsItemView* item = engine::Object::Instantiate(mould, content != nullptr ? content->transform() : nullptr);
        // The template item is switched off at the end of each Show, so from the second showing on
        // its copies would start out hidden without this.
        item->gameObject()->SetActive(true);
        item->Init(entry, this, now);
        _newsItemViews.emplace_back(item);
    }
    if (mould != nullptr) mould->gameObject()->SetActive(false);
    AnimateShow();
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        engine::DOVerticalNormalizedPos(scroll, 1.0f, 0.1f)->SetDelay(0.1f);
}

// The target is a fraction of the list, with 1 at the top: of four items the second has index 1
// and gives 1 - 1/4 = 0.75. An item that is not in the list is treated as the first, and an empty
// list gives 1.
void NewsPopupView::UpdateSize(float change, NewsItemView* item) {
    int index = 0;
    for (std::size_t i = 0; i < _newsItemViews.size(); ++i) {
        if (_newsItemViews[i].Get() == item) index = static_cast<int>(i);
    }
    const int count = static_cast<int>(_newsItemViews.size());
    _targetScroll = count > 0 ? 1.0f - static_cast<float>(index) / static_cast<float>(count) : 1.0f;
    engine::RectTransform* content = _contentRect.Get();
    if (content == nullptr) return;
    const engine::Vector2 size = content->sizeDelta();
    engine::Ref<NewsPopupView> self(this);
    const float target = _targetScroll;
    // Scrolling waits for the resize because the position is relative to the content's height,
    // which is still changing until then. The popup may be destroyed meanwhile, hence the
    // reference instead of a captured this.
    engine::DOSizeDelta(content, {size.x, size.y + change}, 0.5f)->OnComplete([self, target] {
        NewsPopupView* popup = self.Get();
        if (popup == nullptr) return;
        if (engine::ScrollRect* scroll = popup->_scrollRect.Get()) {
            engine::DOVerticalNormalizedPos(scroll, target, 0.1f)->SetDelay(0.1f);
        }
    });
}

}  // namespace mx
