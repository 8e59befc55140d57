#include "src/presentation/camera/SetCameraMotionTransforms.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/presentation/camera/CameraMotion.h"

namespace mx {

void SetCameraMotionTransforms::Awake() {
    CameraMotion* motion = engine::Object::FindObjectOfType<CameraMotion>(true);
    if (motion == nullptr) return;
    if (_path == 0) {
        motion->SetStandart(transform());
    } else if (_path == 1) {
        motion->SetSuperkick(transform());
    } else {
        engine::Debug::LogWarning("Ramp camera: a ramp pose names path " + std::to_string(_path) +
                                  "; only 0 and 1 exist");
    }
}

}  // namespace mx
