#pragma once
// The ramp camera of FMX levels: a scenery camera that eases from where it stands into one of three
// anchors (the standard ramp, the superkick ramp, and a free anchor that can stay glued to the follow
// camera) over a short move on game time, so the ramp choice is framed and the view blends back into
// the follow camera's at its end.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/render/Camera.h"

namespace engine {
class Transform;
}

namespace mx {

class CameraMotion final : public engine::MonoBehaviour {
public:
    void Update() override;
    void LateUpdate() override;

    float MoveCameraTime() const { return _moveCameraTime; }
    bool IsCameraCore() const { return CameraCore.Get() != nullptr; }
    bool IsMoving() const { return _currentMoveCameraTime >= -0.1f; }
    // The first follow camera under the level's player instance; whether one was found.
    bool UpdateCameraCore();
    // Into ramp 0 (standard) or 1 (superkick) at once; another value keeps the parent.
    void Init(int ramp);
    void ToStandartRamp();
    void ToSuperkickRamp();
    void ToFree();
    // From where the camera stands into the follow camera's view.
    void FreeToCameraScenary();
    void StickFreeToCoreCamera(bool stick) { isStickPlayerCamera = stick; }
    void Show();
    void Hide();
    void SetCameraLocation(engine::Transform* location);
    void SetCameraCoreLocation();
    void SetStandart(engine::Transform* pose);
    void SetSuperkick(engine::Transform* pose);

    engine::Ref<engine::Camera> CameraScenary;
    engine::Ref<engine::Transform> Free;
    engine::Ref<engine::Transform> Standart;
    engine::Ref<engine::Transform> Superkick;
    // Over 0..1; without keys the move is linear.
    engine::AnimationCurve CameraEasing;
    engine::Ref<engine::Transform> CameraCore;
    engine::Vector3 StartPosition{0.0f};
    engine::Quaternion StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _moveCameraTime = 0.3f;
    float _currentMoveCameraTime = -1.0f;
    bool isStickPlayerCamera = false;

private:
    void MoveInto(engine::Transform* anchor);
    float Ease(float x) const;
    engine::Transform* Scenery() const;
};

}  // namespace mx
