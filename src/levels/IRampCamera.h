#pragma once
// The ramp scenery camera of an FMX level, which the camera code implements and the composition root
// hands to the ramp choices (a series' sudden death and the training scene): it eases between the two
// ramps' anchors while the player chooses, then into the spawned rider's follow camera, and hides.
namespace engine {
class Transform;
}

namespace mx {

class IRampCamera {
public:
    virtual ~IRampCamera() = default;
    // Seconds of one eased move.
    virtual float MoveCameraTime() const = 0;
    // Looks for the spawned rider's follow camera; whether one was found.
    virtual bool UpdateCameraCore() = 0;
    // Into ramp 0 (standard) or 1 (superkick) at once.
    virtual void Init(int ramp) = 0;
    virtual void ToStandartRamp() = 0;
    virtual void ToSuperkickRamp() = 0;
    // From where it stands into the follow camera's view.
    virtual void FreeToCameraScenary() = 0;
    // While on, the move into the follow camera keeps up with that camera.
    virtual void StickFreeToCoreCamera(bool stick) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes that transform's world pose at once.
    virtual void SetCameraLocation(engine::Transform* location) = 0;
    // Onto the current rider's follow camera at once and shown, when it has one.
    virtual void SetCameraCoreLocation() = 0;
    virtual void SetStandart(engine::Transform* pose) = 0;
    virtual void SetSuperkick(engine::Transform* pose) = 0;
};

}  // namespace mx
