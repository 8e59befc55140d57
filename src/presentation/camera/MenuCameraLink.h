#pragma once
// The menu camera and its named points as the first rider setup and the customize menu reach them
// through the service container: every call goes to the running menu scene's camera or points, and does
// nothing outside that scene.
#include "src/customization/controller/IMenuCameraPoints.h"
#include "src/customization/controller/IMenuCameraTarget.h"
#include "src/frame/setup/IMenuCamera.h"

namespace mx {

class MenuCameraLink final : public IMenuCamera, public IMenuCameraTarget, public IMenuCameraPoints {
public:
    // The running scene's camera points; null without them.
    engine::Transform* GetByName(const std::string& itemName, const std::string& controllerId) const override;
    void SetFromPredefined(int index) override;
    void SetDefault() override;
    void SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset) override;
};

}  // namespace mx
