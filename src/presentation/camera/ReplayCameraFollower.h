#pragma once
// A replay viewing rig that circles its targets: the rig glides to the current target and turns to a
// look angle, its child camera rises to a look height and turns toward the target at a bounded rate.
// `SetRandomValues` picks a new angle, height and target every 5 to 9 real seconds with a moment of slow
// motion, which each frame eases back toward normal speed.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

class ReplayCameraFollower final : public engine::MonoBehaviour {
public:
    enum class UpdateMethod { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Loops until stopped.
    engine::Routine SetRandomValues();
    // A target index other than `current` (the one there is with fewer than two targets).
    static int OtherTarget(int current, int count);

    std::vector<engine::Ref<engine::Transform>> Targets;
    int CurrentTarget = 0;
    engine::Ref<engine::Transform> Camera;
    float SmoothPosition = 1.0f;
    float SmoothRotation = 1.0f;
    float CameraSmoothLookat = 90.0f;
    float TargetLookAngle = 0.0f;
    float TargetLookHeight = 0.0f;
    float currentLookAngle = 0.0f;
    float currentLookHeight = 0.0f;
    UpdateMethod updateMethod = UpdateMethod::LateUpdate;
    engine::Vector3 offset{0.0f};

private:
    void FollowStep(float dt);
};

}  // namespace mx
