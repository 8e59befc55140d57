/*
 * Passes this object's transform and `_path` to the PathSelector once, in Awake, so both must be
 * set before the object becomes active.
 */
#include "src/presentation/camera/SetCameraMotionTransforms.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/replays/fmx/PathSelector.h"

namespace mx {

void SetCameraMotionTransforms::Awake() {
    if (_path != 0 && _path != 1)
        engine::Debug::LogWarning("Ramp camera: a ramp pose names path " + std::to_string(_path) +
                                  "; only 0 and 1 exist");
    // Finds a selector on an inactive object too.
    if (PathSelector* selector = engine::Object::FindObjectOfType<PathSelector>(true))
        selector->SetCameraMotionTransform(_path, transform());
}

}  // namespace mx
