/*
 * Follows the mean of the targets through a separate point object. Update glides the side offsets,
 * then LateUpdate computes the look point, moves the dynamic point and copies its pose to the
 * camera. The easing in height and depth starts from the point's last position, so that position
 * carries the state from frame to frame.
 */
#include "src/presentation/camera/MXSmoothFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace mx {

void MXSmoothFollow::Awake() {
    engine::Transform* point = _targetCameraDynamicPoint.Get();
    if (point == nullptr) {
        point = engine::GameObject::Create("TargetCameraPoint")->transform();
        _targetCameraDynamicPoint = point;
        _ownPoint = true;
    }
    engine::Transform* own = transform();
    // The point becomes a sibling of the camera: as a child it would be moved again each time the
    // camera copies its pose. Starting at the camera's own pose keeps the first frame from
    // jumping.
    point->SetParent(own->parent(), true);
    point->SetPositionAndRotation(own->position(), own->rotation());
    point->set_localScale(own->localScale());
}

void MXSmoothFollow::OnDestroy() {
    // The point sits beside the camera, not under it: it goes with the camera that made it.
    if (_ownPoint) {
        if (engine::Transform* point = _targetCameraDynamicPoint.Get()) engine::Object::Destroy(point->gameObject());
    }
}

void MXSmoothFollow::Update() {
    // At 10 units per second, a change from 0 to 4.5 takes 0.45 s, whatever the frame rate.
    const float step = OffsetSpeed * engine::Time::unscaledDeltaTime();
    _currentRightTargetOffset = engine::Mathf::MoveTowards(_currentRightTargetOffset, _rightTargetOffset, step);
    _currentRightCameraOffset = engine::Mathf::MoveTowards(_currentRightCameraOffset, _rightCameraOffset, step);
}

void MXSmoothFollow::LateUpdate() {
    MoveTargetCameraDynamicPoint();
}

void MXSmoothFollow::SetCurrentOffsets(float rightTargetOffset, float rightCameraOffset) {
    _currentRightTargetOffset = rightTargetOffset;
    _currentRightCameraOffset = rightCameraOffset;
}

void MXSmoothFollow::UpdateTargetOffset(float rightTargetOffset, float rightCameraOffset) {
    _rightTargetOffset = rightTargetOffset;
    _rightCameraOffset = rightCameraOffset;
}

bool MXSmoothFollow::LookPoint(engine::Vector3& out) const {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& target : targets) {
        // Targets that are gone are left out of both the sum and the count, so the mean is over
        // the remaining ones.
        if (const engine::Transform* t = target.Get()) {
            sum += t->position();
            ++count;
        }
    }
    if (count == 0) return false;
    out = sum / static_cast<float>(count) + engine::Vector3(_currentRightTargetOffset, 0.0f, 0.0f);
    return true;
}

void MXSmoothFollow::MoveTargetCameraDynamicPoint() {
    engine::Transform* point = _targetCameraDynamicPoint.Get();
    engine::Vector3 look;
    if (point == nullptr || !LookPoint(look)) return;
    const engine::Vector3 p = point->position();
    const float dt = engine::Time::unscaledDeltaTime();
    // With the targets' mean at x = 100 and offsets of 1.5 and -1.5, the look point is at 101.5
    // and the camera at 100. Height and depth close a share of their gap: damping 2 at a step of
    // 0.02 s gives 4 % per frame.
    const engine::Vector3 placed(look.x + _currentRightCameraOffset,
                                 engine::Mathf::Lerp(p.y, look.y + height, heightDamping * dt),
                                 engine::Mathf::Lerp(p.z, look.z - distance, distanceDamping * dt));
    point->set_position(placed);
    // A zero direction has no rotation, so the last one is kept when both points coincide.
    if (_useRotation && look != placed) point->set_rotation(engine::QuaternionMath::LookRotation(look - placed));
    transform()->SetPositionAndRotation(point->position(), point->rotation());
}

}  // namespace mx
