#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/curves/AnimationCurve.h"
#include "src/frame/ui/UIMotionType.h"

namespace mx {

// Per-item settings an animated item may carry; items record it but move by their group's rules.
class UIAnimationItemOverrides : public engine::MonoBehaviour {
public:
    UIAnimationItemOverrides() = default;
    UIAnimationItemOverrides(const UIAnimationItemOverrides&) = default;

    UIMotionType UiMotionType = UIMotionType::Static;
    float HideAtDistance = 0.0f;
    engine::AnimationCurve ShowCurve;
};

}  // namespace mx
