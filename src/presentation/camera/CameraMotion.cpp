/*
 * Eases the scenery camera into an anchor by parenting it there and shrinking its local offset to
 * zero. MoveInto records the starting offset and sets the clock to 0, Update advances the clock
 * and applies the easing, and a negative clock means no move is running. Since the offset is
 * relative to the anchor, the camera also follows an anchor that moves meanwhile, as the free one
 * does when LateUpdate glues it to the follow camera.
 */
#include "src/presentation/camera/CameraMotion.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/race/IRaceLevel.h"

namespace mx {

namespace {

// Compared with squared lengths, so for positions it stands for a distance of about 0.003.
constexpr float kNearZero = 1e-5f;

}  // namespace

engine::Transform* CameraMotion::Scenery() const {
    engine::Camera* camera = CameraScenary.Get();
    return camera != nullptr ? camera->transform() : nullptr;
}

float CameraMotion::Ease(float x) const {
    return CameraEasing.length() == 0 ? engine::Mathf::Clamp01(x) : CameraEasing.Evaluate(x);
}

void CameraMotion::Update() {
    engine::Transform* camera = Scenery();
    if (camera == nullptr || !IsMoving()) return;
    // A move length of zero or less counts as reached at once, which also keeps the division below
    // from running on it.
    const bool reached = _moveCameraTime <= 0.0f || _currentMoveCameraTime >= _moveCameraTime;
    const float f = Ease(reached ? 1.0f : _currentMoveCameraTime / _moveCameraTime);
    // With a 0.3 s move and 0.15 s elapsed, linear easing gives f = 0.5 and the camera stands at
    // half its starting offset. A start already next to the anchor is not rewritten.
    if (glm::length2(StartPosition) > kNearZero) camera->set_localPosition(StartPosition * (1.0f - f));
    if (glm::length2(engine::QuaternionMath::EulerAngles(StartRotation)) > kNearZero)
        camera->set_localRotation(engine::QuaternionMath::Lerp(StartRotation, engine::Quaternion(1, 0, 0, 0), f));
    // A curve that never reaches 1 still ends with the move's length.
    if (engine::Mathf::Approximately(f, 1.0f) || reached) {
        // Below the -0.1 limit of IsMoving, so later updates return early.
        _currentMoveCameraTime = -1.0f;
    } else {
        // Advanced after the pose is set, so the first frame of a move is evaluated at time 0.
        _currentMoveCameraTime += engine::Time::deltaTime();
    }
}

void CameraMotion::LateUpdate() {
    engine::Transform* core = CameraCore.Get();
    engine::Transform* free = Free.Get();
    if (core != nullptr && free != nullptr && isStickPlayerCamera)
        free->SetPositionAndRotation(core->position(), core->rotation());
}

// Clears the old reference first, so a failed search leaves none rather than the previous player's
// camera.
bool CameraMotion::UpdateCameraCore() {
    CameraCore.Reset();
    const IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* player = level != nullptr ? level->PlayerInstance() : nullptr;
    if (player != nullptr)
        if (MXSmoothFollow* follow = player->GetComponentInChildren<MXSmoothFollow>(true))
            CameraCore = follow->transform();
    return CameraCore.Get() != nullptr;
}

// The local pose is zeroed in every case, so with another ramp value, or an unset anchor, the
// camera snaps onto its present parent.
void CameraMotion::Init(int ramp) {
    engine::Transform* camera = Scenery();
    if (camera == nullptr) return;
    engine::Transform* anchor = ramp == 0 ? Standart.Get() : ramp == 1 ? Superkick.Get() : nullptr;
    if (anchor != nullptr) camera->SetParent(anchor, false);
    camera->set_localPosition(engine::Vector3(0.0f));
    camera->set_localRotation(engine::Quaternion(1, 0, 0, 0));
}

void CameraMotion::MoveInto(engine::Transform* anchor) {
    engine::Transform* camera = Scenery();
    if (camera == nullptr || anchor == nullptr) return;
    // Keeps the world pose, so nothing jumps. The local pose must be read after this line: only
    // then is it the offset from the new anchor.
    camera->SetParent(anchor, true);
    StartPosition = camera->localPosition();
    StartRotation = camera->localRotation();
    _currentMoveCameraTime = 0.0f;
}

void CameraMotion::ToStandartRamp() {
    MoveInto(Standart.Get());
}

void CameraMotion::ToSuperkickRamp() {
    MoveInto(Superkick.Get());
}

void CameraMotion::ToFree() {
    MoveInto(Free.Get());
}

void CameraMotion::FreeToCameraScenary() {
    engine::Transform* camera = Scenery();
    engine::Transform* free = Free.Get();
    if (camera == nullptr || free == nullptr) return;
    // The camera may be a child of the free anchor, and moving the anchor would drag it along.
    // Lifting it to the anchor's parent first keeps the view still while the anchor jumps to the
    // follow camera; ToFree then eases across the gap. Without a follow camera the anchor stays
    // put and the camera eases to it there.
    camera->SetParent(free->parent(), true);
    if (engine::Transform* core = CameraCore.Get()) free->SetPositionAndRotation(core->position(), core->rotation());
    ToFree();
}

void CameraMotion::Show() {
    if (engine::Camera* camera = CameraScenary.Get()) {
        camera->set_depth(0.0f);
        camera->set_enabled(true);
        camera->gameObject()->SetActive(true);
    }
}

void CameraMotion::Hide() {
    if (engine::Camera* camera = CameraScenary.Get()) {
        camera->set_depth(-100.0f);
        camera->set_enabled(false);
        camera->gameObject()->SetActive(false);
    }
}

void CameraMotion::SetCameraLocation(engine::Transform* location) {
    engine::Transform* camera = Scenery();
    if (camera != nullptr && location != nullptr)
        camera->SetPositionAndRotation(location->position(), location->rotation());
}

// Looks the follow camera up afresh; when none is found, the scenery camera is neither moved nor
// shown.
void CameraMotion::SetCameraCoreLocation() {
    if (!UpdateCameraCore()) return;
    SetCameraLocation(CameraCore.Get());
    Show();
}

// Moves the anchor, not the camera; a camera already parented to it goes along.
void CameraMotion::SetStandart(engine::Transform* pose) {
    engine::Transform* anchor = Standart.Get();
    if (anchor != nullptr && pose != nullptr) anchor->SetPositionAndRotation(pose->position(), pose->rotation());
}

void CameraMotion::SetSuperkick(engine::Transform* pose) {
    engine::Transform* anchor = Superkick.Get();
    if (anchor != nullptr && pose != nullptr) anchor->SetPositionAndRotation(pose->position(), pose->rotation());
}

}  // namespace mx
