#pragma once
// The simpler rider lean: the hips part alone. Each physics step the lean target follows the buttons
// (forward wins over back) and the hips joint's target follows that lean, measured from the point
// between the forward and the backward targets that the bike's pitch gives.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace mx {

class Lean : public engine::MonoBehaviour {
public:
    Lean() = default;
    Lean(const Lean&) = default;

    void Update() override;
    void FixedUpdate() override;

    engine::Ref<engine::ConfigurableJoint> PhysicsHipsJoint;
    engine::Vector3 LeanForwardTargetPosition{0.0f, -0.07f, -0.2f};
    engine::Vector3 LeanBackwardTargetPosition{0.0f, 0.12f, 0.2f};
    engine::Vector3 LeanMiddleTargetPosition{0.0f};
    engine::Vector3 target_lean_pos{0.0f};
    float FollowJointSpped = 2.5f;
    float LeanSpeed = 2.5f;
    engine::Ref<engine::Rigidbody> PhysicsRootBody;
    // The riding input as copied at the start of each frame.
    bool isMassForwardButtonPressed = false;
    bool isMassBackButtonPressed = false;
    bool isAccelButtonPressed = false;
    bool isStopButtonPressed = false;
};

}  // namespace mx
