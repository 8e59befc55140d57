#pragma once
// Combines the two wheel sensors once per physics step into per-wheel flags and the grounded state,
// raises the core's change event on every change and its own jump event on every take-off. Also runs
// on a ghost's vehicle, which has no core.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/riding/GroundedState.h"

namespace mx {

class CoreMX;
class WheelMXTrigger;

class GroundMXController : public engine::MonoBehaviour {
public:
    GroundMXController() = default;
    GroundMXController(const GroundMXController&) = default;

    WheelMXTrigger* FrontWheel() const;
    WheelMXTrigger* RearWheel() const;
    // The per-step update; the controller calls it itself each physics step.
    void CheckGrounded();

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    engine::Ref<CoreMX> Core;
    float TimeInAir = 0.0f;  // seconds in InAirBoth, counted after each frame
    GroundedState prevGroundedState = GroundedState::None;
    GroundedState groundedState = GroundedState::None;
    bool isGround = false;
    bool isGroundRear = false;
    bool isGroundFront = false;
    bool isGroundBoth = false;
    bool isInAirBoth = false;
    engine::LayerMask GroundMask;
    std::vector<std::string> CrashLayers;  // layer names that count as ground
    engine::Ref<WheelMXTrigger> frontWheel;
    engine::Ref<WheelMXTrigger> rearWheel;
    engine::Event<> JumpEvent;  // raised on every change to InAirBoth
};

}  // namespace mx
