/*
 * Animates a displayed integer toward a parsed target with a tween that writes the value and then
 * refreshes the text.
 */
#include "src/frame/views/CounterTextView.h"

#include <algorithm>
#include <string>

#include "engine/tween/DOTween.h"
#include "src/frame/QuorExt.h"

namespace mx {

void CounterTextView::SetValue(std::string_view text) {
    _targetValue = std::max(0, QuorExt::toInt(text, false));
    // A count still running would go on writing _currentValue alongside the new one. The new count
    // starts from wherever the old one stopped.
    if (count_ && count_->IsActive()) count_->Kill();
    // The callbacks test this reference because the tween may outlive the component.
    engine::Ref<CounterTextView> self(this);
    count_ = engine::DOTween::To<int>([self] { return self ? self->_currentValue : 0; },
                                      [self](const int& value) {
                                          if (self) self->_currentValue = value;
                                      },
                                      _targetValue, CountSeconds);
    count_->OnUpdate([self] {
        if (self && self->_text) self->_text->set_text(std::to_string(self->_currentValue));
    });
}

void CounterTextView::OnDestroy() {
    if (count_ && count_->IsActive()) count_->Kill();
}

}  // namespace mx
