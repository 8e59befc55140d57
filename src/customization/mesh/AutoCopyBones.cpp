/*
 * Rebinds one skinned mesh to the skeleton of another through BoneBinding::CopyBones, and changes
 * nothing while either renderer is missing.
 */
#include "src/customization/mesh/AutoCopyBones.h"

#include "src/customization/mesh/BoneBinding.h"

namespace mx {

void AutoCopyBones::Set(engine::SkinnedMeshRenderer* to) {
    const engine::SkinnedMeshRenderer* from = GeneralSkinnedMeshRenderer.Get();
    if (from == nullptr || to == nullptr) return;
    BoneBinding::CopyBones(*from, *to);
}

}  // namespace mx
