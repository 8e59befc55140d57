#pragma once
// The ramp choice's reach into a scene's ramp camera: forwards to the camera while it lives and does
// nothing once it is gone.
#include "engine/core/Ref.h"
#include "src/presentation/camera/CameraMotion.h"
#include "src/levels/IRampCamera.h"

namespace mx {

class RampCameraLink final : public IRampCamera {
public:
    explicit RampCameraLink(CameraMotion* motion) : _motion(motion) {}

    float MoveCameraTime() const override;
    bool UpdateCameraCore() override;
    void Init(int ramp) override;
    void ToStandartRamp() override;
    void ToSuperkickRamp() override;
    void FreeToCameraScenary() override;
    void StickFreeToCoreCamera(bool stick) override;
    void Show() override;
    void Hide() override;
    void SetCameraLocation(engine::Transform* location) override;
    void SetCameraCoreLocation() override;
    void SetStandart(engine::Transform* pose) override;
    void SetSuperkick(engine::Transform* pose) override;

    CameraMotion* Motion() const { return _motion.Get(); }

private:
    engine::Ref<CameraMotion> _motion;
};

}  // namespace mx
