#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

// A tooltip on the accelerator's side: Right shows when the accelerator is on the right, Left otherwise;
// it follows the setting while enabled.
class TooltipShow : public engine::MonoBehaviour {
public:
    TooltipShow() = default;
    TooltipShow(const TooltipShow&) = default;

    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> Right;

    void ApplySide();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Delegate<void()> listener_;
};

}  // namespace mx
