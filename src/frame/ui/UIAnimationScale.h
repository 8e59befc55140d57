#pragma once

#include "engine/tween/Ease.h"
#include "src/frame/ui/UIAnimationParent.h"

namespace mx {

// Scales its object up when the panel shows and down when it hides.
class UIAnimationScale : public UIAnimationParent {
public:
    UIAnimationScale() = default;
    UIAnimationScale(const UIAnimationScale&) = default;

    float scaleStart = 0.0f;
    float scaleShow = 1.0f;
    float scaleHide = 0.0f;
    float delayShow = 0.0f;
    float delayHide = 0.0f;
    float durationShow = 0.5f;
    float durationHide = 0.5f;
    engine::Ease easeShow = engine::Ease::InQuint;
    engine::Ease easeHide = engine::Ease::OutQuint;

    void Show(UIChildMotion* panel) override;
    void Hide(UIChildMotion* panel) override;
};

}  // namespace mx
