#pragma once
// A small follower with a turntable: after each frame it closes 5 % of the way to its target and turns
// about the vertical by an angle the "Horizontal" input axis winds up.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace mx {

class FollowT final : public engine::MonoBehaviour {
public:
    void LateUpdate() override;

    engine::Ref<engine::Transform> Target;
    float RotationOffset = 0.0f;  // degrees
};

}  // namespace mx
