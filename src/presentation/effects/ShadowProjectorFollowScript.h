#pragma once
// Keeps a projected shadow over the object it follows: every `updateFrame` frames (every second one
// by default, which is plenty for a blob and halves the moves) it jumps to that object's position
// plus `offset`.
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

class ShadowProjectorFollowScript final : public engine::MonoBehaviour {
public:
    void Update() override;

    engine::Ref<engine::Transform> objectToFollow;
    engine::Vector3 offset{0.0f};
    int updateFrame = 2;

private:
    int _frames = 0;
};

}  // namespace mx
