#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace mx {

// Editing aid: with Get raised, Apply reads the bones and bind poses of this object's skinned mesh.
class ShowBones : public engine::MonoBehaviour {
public:
    ShowBones() = default;
    ShowBones(const ShowBones&) = default;

    bool Get = false;
    std::vector<engine::Ref<engine::Transform>> Bones;
    std::vector<engine::Matrix4x4> Bindposes;

    // Run when the settings change.
    void Apply();
};

}  // namespace mx
