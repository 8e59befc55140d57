#pragma once

#include <memory>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/SdfText.h"

namespace mx {

// A number that counts to each new value over 2 s.
class CounterTextView : public engine::MonoBehaviour {
public:
    CounterTextView() = default;
    CounterTextView(const CounterTextView&) = default;

    static constexpr float CountSeconds = 2.0f;

    engine::Ref<engine::SdfText> _text;
    int _currentValue = 0;
    int _targetValue = 0;

    // Counts to the number in the text; a negative number or a text that is no number counts to 0.
    void SetValue(std::string_view text);

    void OnDestroy() override;

private:
    std::shared_ptr<engine::Tweener<int>> count_;
};

}  // namespace mx
