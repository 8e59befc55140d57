#pragma once
// The customization scene's named camera points: every object under this one is a point, found by its
// name (any case) within a parent point named like a customizable object ("rider" or a bike id), or
// directly under the controller.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

class CameraPositionsController final : public engine::MonoBehaviour {
public:
    static constexpr const char* Asset = "Cameras/MenuCameraPoints";
    // The menu scene's points from the shipped content (none, with an error line, when it is missing or
    // broken): {"points": [{"name", "position", "eulerAngles", "children": [...]}]}.
    static CameraPositionsController* BuildMenuScene();

    void Awake() override;
    // The point `name` within the point `parentName`, else the point `name` directly under the
    // controller; null when there is none.
    engine::Transform* GetByName(const std::string& name, const std::string& parentName) const;

    std::vector<engine::Ref<engine::Transform>> _points;

private:
    engine::Transform* TopPoint(const std::string& lowerName) const;
};

}  // namespace mx
