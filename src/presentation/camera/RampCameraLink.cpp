/*
 * Stands between the holder of an IRampCamera and a CameraMotion component in the scene. The link
 * is handed out by shared pointer and may outlive that component, so every method resolves its
 * reference anew and checks it before forwarding. Commands to a lost camera are dropped silently,
 * and the two queries answer with values that describe a finished camera.
 */
#include "src/presentation/camera/RampCameraLink.h"

namespace mx {

// Gives 0 seconds once the camera is gone, in line with UpdateCameraCore, which then reports true.
float RampCameraLink::MoveCameraTime() const {
    const CameraMotion* m = _motion.Get();
    return m != nullptr ? m->MoveCameraTime() : 0.0f;
}
bool RampCameraLink::UpdateCameraCore() {
    CameraMotion* m = _motion.Get();
    // A camera that is gone has nothing to wait for.
    return m == nullptr || m->UpdateCameraCore();
}
void RampCameraLink::Init(int ramp) {
    if (CameraMotion* m = _motion.Get()) m->Init(ramp);
}
void RampCameraLink::ToStandartRamp() {
    if (CameraMotion* m = _motion.Get()) m->ToStandartRamp();
}
void RampCameraLink::ToSuperkickRamp() {
    if (CameraMotion* m = _motion.Get()) m->ToSuperkickRamp();
}
void RampCameraLink::FreeToCameraScenary() {
    if (CameraMotion* m = _motion.Get()) m->FreeToCameraScenary();
}
void RampCameraLink::StickFreeToCoreCamera(bool stick) {
    if (CameraMotion* m = _motion.Get()) m->StickFreeToCoreCamera(stick);
}
void RampCameraLink::Show() {
    if (CameraMotion* m = _motion.Get()) m->Show();
}
void RampCameraLink::Hide() {
    if (CameraMotion* m = _motion.Get()) m->Hide();
}
void RampCameraLink::SetCameraLocation(engine::Transform* location) {
    if (CameraMotion* m = _motion.Get()) m->SetCameraLocation(location);
}
void RampCameraLink::SetCameraCoreLocation() {
    if (CameraMotion* m = _motion.Get()) m->SetCameraCoreLocation();
}
void RampCameraLink::SetStandart(engine::Transform* pose) {
    if (CameraMotion* m = _motion.Get()) m->SetStandart(pose);
}
void RampCameraLink::SetSuperkick(engine::Transform* pose) {
    if (CameraMotion* m = _motion.Get()) m->SetSuperkick(pose);
}

}  // namespace mx
