/*
 * Works like a push button: raising Set makes the next Apply write the lists once.
 */
#include "src/customization/mesh/SetBones.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/customization/mesh/BoneBinding.h"

namespace mx {

void SetBones::Apply() {
    if (!Set) return;
    engine::Debug::Log("SetBones");
    // Lowered before the lookup, so a missing renderer also uses up the request.
    Set = false;
    auto* renderer = gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (renderer == nullptr) return;
    std::vector<engine::Transform*> bones;
    // Empty references stay in as null, keeping later bones at their index.
    for (const auto& bone : Bones) bones.push_back(bone.Get());
    renderer->set_bones(bones);
    BoneBinding::SetBindposes(*renderer, Bindposes);
}

}  // namespace mx
