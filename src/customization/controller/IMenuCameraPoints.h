#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace mx {

// The menu scene's named camera points, as a focused item finds its framing: the point named like the
// item within the point named like the controller ("rider" or a bike id), else one named like the item.
// The cameras implement it and register it in the service container; without one, or without a point,
// the framing is worked out from the part.
class IMenuCameraPoints {
public:
    virtual ~IMenuCameraPoints() = default;
    virtual engine::Transform* GetByName(const std::string& itemName, const std::string& controllerId) const = 0;
};

}  // namespace mx
