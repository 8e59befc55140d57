#pragma once
// The menu camera as the first rider setup and the customize menu reach it through the service
// container: every call goes to the running menu scene's camera, and does nothing outside that scene.
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/frame/setup/IMenuCamera.h"

namespace mx {

class MenuCameraLink final : public IMenuCamera, public IMenuCameraTarget {
public:
    void SetFromPredefined(int index) override;
    void SetDefault() override;
    void SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset) override;
};

}  // namespace mx
