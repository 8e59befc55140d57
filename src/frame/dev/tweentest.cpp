/*
 * Starts two independent tweens, an image fade that chains its way back from the completion
 * callback, and a counter; the callbacks reach their objects through Refs that are tested before
 * use.
 */
#include "src/frame/dev/tweentest.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/UiTweens.h"

namespace mx {

void tweentest::Start() {
    if (auto* image = GetComponent<engine::Image>()) {
        engine::Ref<engine::Image> target(image);
        engine::DOFade(image, 0.0f, Seconds)->OnComplete([target] {
            if (target) engine::DOFade(target.Get(), 1.0f, Seconds);
        });
    }
    engine::Ref<tweentest> self(this);
    // Once the component is gone the getter answers 0 and the setter drops the value.
    engine::DOTween::To<int>([self] { return self ? self->current : 0; },
                             [self](const int& value) {
                                 if (self) self->current = value;
                             },
                             100, Seconds);
}

}  // namespace mx
