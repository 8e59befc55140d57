#pragma once

#include "engine/core/MathTypes.h"

namespace mx {

// Where the menu camera glides when the player focuses a part in the customize menu. The cameras
// implement it and register it in the service container; without one, focusing moves nothing.
class IMenuCameraTarget {
public:
    virtual ~IMenuCameraTarget() = default;
    virtual void SetTarget(const engine::Vector3& position, const engine::Vector3& lookAt, float yOffset) = 0;
};

}  // namespace mx
