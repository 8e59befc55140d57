#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/NewsData.h"

namespace mx {

class NewsPopupView;

// One news item: title, subtitle, age, a body that the show-body button expands and collapses, and the
// link button (shown only for an https link).
class NewsItemView : public engine::MonoBehaviour {
public:
    NewsItemView() = default;
    NewsItemView(const NewsItemView&) = default;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _subtitle;
    engine::Ref<engine::Text> _timeAgo;
    engine::Ref<engine::Text> _body;
    engine::Ref<engine::Button> _linkButton;
    engine::Ref<engine::Button> _showBodyButton;
    engine::Ref<engine::RectTransform> _bodyRect;
    float _deltaY = 50.0f;

    void Init(const NewsData& data, NewsPopupView* popup, std::int64_t nowMilliseconds);
    void ShowNewsBody();
    bool bodyExpanded() const { return _bodyExpanded; }

private:
    void OpenLink();

    engine::Ref<engine::RectTransform> _itemRect;
    engine::Ref<NewsPopupView> _popupView;
    int _id = 0;
    std::string _link;
    bool _bodyExpanded = false;
};

}  // namespace mx
