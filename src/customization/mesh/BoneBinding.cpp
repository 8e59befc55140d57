/*
 * Puts bones straight on the receiving renderer, while bind poses go through SetBindposes, which
 * needs a mesh to copy and otherwise leaves the renderer as it was.
 */
#include "src/customization/mesh/BoneBinding.h"

#include <memory>

#include "engine/render/SkinnedMeshRenderer.h"

namespace mx {

void BoneBinding::SetBindposes(engine::SkinnedMeshRenderer& renderer, std::vector<engine::Matrix4x4> bindposes) {
    const std::shared_ptr<engine::Mesh> shared = renderer.sharedMesh();
    if (!shared) return;
    auto own = std::make_shared<engine::Mesh>(*shared);
    own->set_bindposes(std::move(bindposes));
    renderer.set_sharedMesh(std::move(own));
}

void BoneBinding::CopyBones(const engine::SkinnedMeshRenderer& from, engine::SkinnedMeshRenderer& to) {
    to.set_bones(from.bones());
    // A source without a mesh passes on its bones only.
    if (const auto source = from.sharedMesh()) SetBindposes(to, source->bindposes());
}

}  // namespace mx
