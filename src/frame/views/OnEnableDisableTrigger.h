#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

// Raises EnableEvent each time it is enabled and DisableEvent each time it is disabled.
class OnEnableDisableTrigger : public engine::MonoBehaviour {
public:
    OnEnableDisableTrigger() = default;
    OnEnableDisableTrigger(const OnEnableDisableTrigger&) = default;

    engine::Event<> EnableEvent;
    engine::Event<> DisableEvent;

    void OnEnable() override { EnableEvent.Invoke(); }
    void OnDisable() override { DisableEvent.Invoke(); }
};

}  // namespace mx
