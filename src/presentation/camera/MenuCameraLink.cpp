/*
 * Forwards each call to the menu scene's own objects, which are looked up anew every time, so no
 * pointer is held across a scene change. The camera is reached through its static instance, the
 * named points by a search of the scene's objects.
 */
#include "src/presentation/camera/MenuCameraLink.h"

#include "engine/core/Object.h"
#include "src/presentation/camera/CameraPositionsController.h"
#include "src/presentation/camera/MenuMainCamera.h"

namespace mx {

engine::Transform* MenuCameraLink::GetByName(const std::string& itemName, const std::string& controllerId) const {
    const auto* points = engine::Object::FindObjectOfType<CameraPositionsController>();
    return points != nullptr ? points->GetByName(itemName, controllerId) : nullptr;
}

void MenuCameraLink::SetFromPredefined(int index) {
    if (MenuMainCamera* camera = MenuMainCamera::Instance()) camera->SetFromPredefined(index);
}

void MenuCameraLink::SetDefault() {
    if (MenuMainCamera* camera = MenuMainCamera::Instance()) camera->SetDefault();
}

void MenuCameraLink::SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset) {
    if (MenuMainCamera* camera = MenuMainCamera::Instance()) camera->SetTarget(position, lookAt, yOffset);
}

}  // namespace mx
