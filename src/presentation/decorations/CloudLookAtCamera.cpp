/*
 * Turns a cloud every frame so that its forward axis points along the line from the main camera to
 * it.
 */
#include "src/presentation/decorations/CloudLookAtCamera.h"

#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace mx {

void CloudLookAtCamera::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vector3 along = transform()->position() - camera->transform()->position();
    // A cloud exactly at the camera has no direction to look along, so it keeps its rotation.
    if (along.x == 0.0f && along.y == 0.0f && along.z == 0.0f) return;
    transform()->set_rotation(engine::QuaternionMath::LookRotation(along, {0, 1, 0}));
}

}  // namespace mx
