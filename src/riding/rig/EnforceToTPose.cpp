/*
 * Copies a pose between skeletons by bone name and can strip ragdoll parts, driven by three
 * request flags that Update checks. Each flag is cleared as its step begins, so a request runs
 * once. Capture comes before applying, so both can be requested in the same call.
 */
#include "src/riding/rig/EnforceToTPose.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace mx {

namespace {

// Visits a parent before its children. Applying the pose relies on this: turning a parent later
// would swing children that were already set.
void EachBone(engine::Transform* root, const std::function<void(engine::Transform&)>& visit) {
    if (root == nullptr) return;
    visit(*root);
    for (int i = 0; i < root->childCount(); ++i) EachBone(root->GetChild(i), visit);
}

template <class T>
void DestroyAll(engine::GameObject& root) {
    for (T* component : root.GetComponentsInChildren<T>(true)) engine::Object::DestroyImmediate(component);
}

}  // namespace

void EnforceToTPose::Update() {
    Apply();
}

void EnforceToTPose::Apply() {
    if (GetFromSource) {
        GetFromSource = false;
        // An old capture is dropped even when RootBone is empty, leaving no pose to apply.
        TPoseData.clear();
        EachBone(RootBone.Get(), [this](engine::Transform& bone) {
            TPoseData.emplace_back(bone.gameObject()->name(), bone.rotation());
        });
    }
    if (DestroyRagdoll) {
        DestroyRagdoll = false;
        if (engine::Transform* root = BoneToDestroyRagdoll.Get()) {
            // Joints first: a body a joint holds goes after it.
            DestroyAll<engine::CharacterJoint>(*root->gameObject());
            DestroyAll<engine::Collider>(*root->gameObject());
            DestroyAll<engine::Rigidbody>(*root->gameObject());
        }
    }
    if (SetToDestination) {
        SetToDestination = false;
        EachBone(DestinationBone.Get(), [this](engine::Transform& bone) {
            for (const auto& [name, rotation] : TPoseData) {
                // Bones with no captured name keep their rotation. The search does not stop at a
                // match, so with duplicate names the last captured one wins.
                if (name == bone.gameObject()->name()) bone.set_rotation(rotation);
            }
        });
    }
}

}  // namespace mx
