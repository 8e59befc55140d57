#pragma once
// A sphere collider with a hit position and normal. Kept as a plain record; nothing fills it yet.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

namespace mx {

struct WheelMXData {
    engine::Ref<engine::SphereCollider> Collider;
    engine::Vector3 HitPosition{0.0f};
    engine::Vector3 HitNormal{0.0f};
};

}  // namespace mx
