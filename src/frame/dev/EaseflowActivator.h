#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

// Hides its object when it wakes; each time the object is shown again its animation plays from the start.
class EaseflowActivator : public engine::MonoBehaviour {
public:
    EaseflowActivator() = default;
    EaseflowActivator(const EaseflowActivator&) = default;

    engine::Ref<engine::Animation> easeflowAnimation;

    void Awake() override;
    void OnEnable() override;

private:
    bool awake_ = false;
};

}  // namespace mx
