#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

// Editing aid: with Set raised, Apply gives the skinned mesh of this object the bones and bind poses
// written here by hand.
class SetBones : public engine::MonoBehaviour {
public:
    SetBones() = default;
    SetBones(const SetBones&) = default;

    bool Set = false;
    std::vector<engine::Ref<engine::Transform>> Bones;
    std::vector<engine::Matrix4x4> Bindposes;

    // Run when the settings change.
    void Apply();
};

}  // namespace mx
