#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// Base of scripted show/hide animations that report their end.
class BaseAnimationScenario : public engine::MonoBehaviour {
public:
    BaseAnimationScenario() = default;
    BaseAnimationScenario(const BaseAnimationScenario&) = default;

    virtual void ShowAnimationStart() = 0;
    virtual void HideAnimationStart() = 0;
    virtual void ShowAnimationFinished() = 0;
    virtual void HideAnimationFinished() = 0;

    engine::Event<> OnShowComplete;
    engine::Event<> OnHideComplete;
};

}  // namespace mx
