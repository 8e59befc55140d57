#pragma once
// The point the rider's head looks at, inside the rider rig. It keeps a head-look state and raises its
// change event (the replay recorder records it); each frame it turns the state into a coefficient
// (looking forward it follows the body's pitch) and blends towards it; after each frame it places
// itself on a circle of radius 10 around the body, at the angle between its two limits that the
// coefficient gives, turned with the body.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/riding/abilities/HeadLookState.h"
#include "src/riding/abilities/LookStateEvent.h"

namespace engine {
class Transform;
}

namespace mx {

class LookObjTarget : public engine::MonoBehaviour {
public:
    static constexpr float Radius = 10.0f;

    LookObjTarget() = default;
    LookObjTarget(const LookObjTarget&) = default;

    void SetLookState(HeadLookState state);
    // The coefficient the current state asks for, 0..1.
    float TargetCoefficient() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    HeadLookState currentLookState = HeadLookState::LookForwardIdle;
    LookStateEvent LookStateChanged;
    engine::Ref<engine::Transform> Body;  // the bike body the look turns with (template)
    float MinLookAngle = -35.0f;          // degrees at coefficient 0 (looking down, leaning forward)
    float MaxLookAngle = 35.0f;           // degrees at coefficient 1 (looking up, leaning back)
    float LookBlendSpeed = 6.0f;          // per second
    float currentCoef = 0.5f;
};

}  // namespace mx
