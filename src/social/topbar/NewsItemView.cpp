/*
 * Fills one news entry's texts and link, then reacts to its two buttons. Opening or folding the
 * body resizes the item and the body here and passes the same change to the owning popup, which
 * resizes the list around it. Link clicks and body openings are counted per news id.
 */
#include "src/social/topbar/NewsItemView.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "src/account/MetricsManager.h"
#include "src/social/topbar/NewsPopupView.h"
#include "src/social/topbar/NewsTexts.h"

namespace mx {
namespace {

// Adds 1 to a counter named after the action and the item: "NewsArticleOpen" with id 7 counts
// under "NewsArticleOpen_7". Without a metrics manager nothing is counted.
void Count(const std::string& what, int id) {
    if (MetricsManager* metrics = MetricsManager::Instance()) {
        metrics->SetMetrics(what + "_" + std::to_string(id), AssignTypes::inc, 1);
    }
}

}  // namespace

// Adds click handlers without removing earlier ones, so it must run once per instance, as
// NewsPopupView does with each new copy. Missing texts become empty strings, which overwrite
// whatever the copied template showed.
void NewsItemView::Init(const NewsData& data, NewsPopupView* popup, std::int64_t nowMilliseconds) {
    _popupView = popup;
    _itemRect = gameObject()->GetComponent<engine::RectTransform>();
    _id = data.id;
    if (engine::Text* t = _title.Get()) t->set_text(data.title.value_or(""));
    if (engine::Text* t = _subtitle.Get()) t->set_text(data.subtitle.value_or(""));
    if (engine::Text* t = _body.Get()) t->set_text(data.body.value_or(""));
    if (engine::Text* t = _timeAgo.Get()) t->set_text(NewsTexts::Age(nowMilliseconds, data.dt));
    const std::optional<std::string> link = NewsTexts::OpenableLink(data.link.value_or(""));
    _link = link.value_or("");
    if (engine::Button* button = _linkButton.Get()) {
        button->gameObject()->SetActive(link.has_value());
        if (link) button->onClick.Add(this, &NewsItemView::OpenLink);
    }
    if (engine::Button* button = _showBodyButton.Get()) button->onClick.Add(this, &NewsItemView::ShowNewsBody);
}

void NewsItemView::OpenLink() {
    if (_link.empty()) return;
    engine::Application::OpenURL(_link);
    Count("NewsArticleClick", _id);
}

// Toggles the body. With a text 150 high and _deltaY 50, grow is 200: an item of 120 goes to 320,
// the body to 200 and the popup's content gains 200. The next press measures grow again and
// subtracts it, so the text and _deltaY must not change in between if the item is to return to
// 120.
void NewsItemView::ShowNewsBody() {
    engine::RectTransform* item = _itemRect.Get();
    engine::RectTransform* body = _bodyRect.Get();
    const engine::Text* text = _body.Get();
    const float grow = (text != nullptr ? text->preferredHeight() : 0.0f) + _deltaY;
    const float height = item != nullptr ? item->sizeDelta().y : 0.0f;
    if (!_bodyExpanded) {
        if (item != nullptr) engine::DOSizeDelta(item, {800.0f, height + grow}, 0.5f);
        if (body != nullptr) engine::DOSizeDelta(body, {800.0f, grow}, 0.5f);
        if (NewsPopupView* popup = _popupView.Get()) popup->UpdateSize(grow, this);
        _bodyExpanded = true;
        Count("NewsArticleOpen", _id);
        return;
    }
    if (item != nullptr) engine::DOSizeDelta(item, {800.0f, height - grow}, 0.5f);
    if (body != nullptr) engine::DOSizeDelta(body, {800.0f, 0.0f}, 0.5f);
    if (NewsPopupView* popup = _popupView.Get()) popup->UpdateSize(-grow, this);
    _bodyExpanded = false;
}

}  // namespace mx
