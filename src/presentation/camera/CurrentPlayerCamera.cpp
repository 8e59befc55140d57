/*
 * Records its object's camera as current on enable; without one, the earlier camera stays.
 */
#include "src/presentation/camera/CurrentPlayerCamera.h"

namespace mx {

void CurrentPlayerCamera::OnEnable() {
    if (engine::Camera* camera = GetComponent<engine::Camera>()) _currentCamera = camera;
}

}  // namespace mx
