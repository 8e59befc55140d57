#include "src/presentation/camera/MenuCameraLink.h"

#include "src/presentation/camera/MenuMainCamera.h"

namespace mx {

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
