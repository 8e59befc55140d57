#pragma once
// The side-on follow camera of a rider: it stands `distance` on the -z side of the mean of its targets
// and `height` above it, follows along x at once and eases in height and depth. The side offsets glide
// toward the race camera mode's values at a fixed rate. All of it on unscaled time, so the camera
// keeps settling while the game is paused or slowed.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

class MXSmoothFollow final : public engine::MonoBehaviour {
public:
    // Units per second at which the current side offsets follow the wanted ones.
    static constexpr float OffsetSpeed = 10.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // Both current offsets at once (no easing).
    void SetCurrentOffsets(float rightTargetOffset, float rightCameraOffset);
    // The wanted offsets; the current ones glide toward them.
    void UpdateTargetOffset(float rightTargetOffset, float rightCameraOffset);
    engine::Transform* TargetCameraDynamicPoint() const { return _targetCameraDynamicPoint.Get(); }
    void set_TargetCameraDynamicPoint(engine::Transform* point) { _targetCameraDynamicPoint = point; }
    // The point the camera looks at this frame (mean of the targets plus the look-point offset); false
    // without targets.
    bool LookPoint(engine::Vector3& out) const;
    void MoveTargetCameraDynamicPoint();

    float _currentRightTargetOffset = 0.0f;
    float _currentRightCameraOffset = 0.0f;
    std::vector<engine::Ref<engine::Transform>> targets;
    float _rightTargetOffset = 0.0f;
    float _rightCameraOffset = 0.0f;
    float distance = 10.0f;
    float distanceDamping = 2.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    bool _useRotation = true;

private:
    engine::Ref<engine::Transform> _targetCameraDynamicPoint;
    bool _ownPoint = false;
};

}  // namespace mx
