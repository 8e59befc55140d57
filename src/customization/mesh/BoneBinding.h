#pragma once

#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace mx {

// Writing a skeleton binding into one renderer. Bind poses belong to the mesh asset, which every copy
// of a model shares, so the renderer is first given its own copy of the mesh: rebinding one model never
// changes another that uses the same mesh.
class BoneBinding {
public:
    BoneBinding() = delete;

    static void SetBindposes(engine::SkinnedMeshRenderer& renderer, std::vector<engine::Matrix4x4> bindposes);
    static void CopyBones(const engine::SkinnedMeshRenderer& from, engine::SkinnedMeshRenderer& to);
};

}  // namespace mx
