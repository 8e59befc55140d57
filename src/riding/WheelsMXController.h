#pragma once
// Caps the spin of the two wheels (radians per second), every physics step.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace mx {

class WheelsMXController : public engine::MonoBehaviour {
public:
    WheelsMXController() = default;
    WheelsMXController(const WheelsMXController&) = default;

    void FixedUpdate() override;

    engine::Ref<engine::Rigidbody> RBForward;
    engine::Ref<engine::Rigidbody> RBBack;
    float ForwardMaxTorque = 60.0f;
    float BackMaxTorque = 60.0f;
};

}  // namespace mx
