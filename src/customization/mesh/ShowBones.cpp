/*
 * Takes a one-time snapshot into the component's lists, which do not follow later rebinding.
 */
#include "src/customization/mesh/ShowBones.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace mx {

void ShowBones::Apply() {
    if (!Get) return;
    Get = false;
    auto* renderer = gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (renderer == nullptr) return;
    Bones.clear();
    for (engine::Transform* bone : renderer->bones()) Bones.emplace_back(bone);
    // Without a mesh the bind poses are emptied, so none from an earlier snapshot remain.
    Bindposes = renderer->sharedMesh() ? renderer->sharedMesh()->bindposes() : std::vector<engine::Matrix4x4>{};
}

}  // namespace mx
