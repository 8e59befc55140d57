/*
 * Awake indexes both rigs by bone name, and every update pairs visual bones with physical ones
 * through those two maps. OnEnable and OnDisable enter and leave the stick stage of the view pass,
 * which drives the updates. The maps are not rebuilt later, so bones added or renamed after Awake
 * are not followed.
 */
#include "src/riding/rig/StickRig.h"

#include "engine/core/GameObject.h"

namespace mx {

namespace {

// A zero divisor leaves its component undivided: (2, 3, 4) by (2, 0, 2) gives (1, 3, 2).
engine::Vector3 Divide(const engine::Vector3& a, const engine::Vector3& b) {
    const auto part = [](float x, float y) { return y != 0.0f ? x / y : x; };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

}  // namespace

void StickRig::Awake() {
    // Both links must be set before the object wakes, since the maps are built only here.
    if (!PhysicalRig || !VisualRig) {
        set_enabled(false);
        return;
    }
    _physicalGO = RigNameMap::Build(PhysicalRig.Get());
    _visualGO = RigNameMap::Build(VisualRig.Get());
    UpdateView();
}

void StickRig::OnEnable() {
    if (RigViewPass* pass = RigViewPass::Current()) pass->Join(this, this, RigViewPass::Stage::Stick);
}

void StickRig::OnDisable() {
    if (RigViewPass* pass = RigViewPass::Current()) pass->Leave(this);
}

void StickRig::UpdateView() {
    engine::Transform* physical = PhysicalRig.Get();
    engine::Transform* visual = VisualRig.Get();
    if (physical == nullptr || visual == nullptr) return;
    if (!physical->gameObject()->activeInHierarchy() || !visual->gameObject()->activeInHierarchy()) return;
    engine::Transform* physicalParent = physical->parent();
    engine::Transform* visualParent = visual->parent();
    if (physicalParent != nullptr && visualParent != nullptr) {
        visualParent->set_position(physicalParent->position());
        visualParent->set_rotation(physicalParent->rotation());
        const engine::Transform* grandparent = visualParent->parent();
        // Local scale is the wanted world scale over that of the parent above: 2 under a
        // grandparent of 4 gives 0.5.
        visualParent->set_localScale(Divide(
            physicalParent->lossyScale(), grandparent != nullptr ? grandparent->lossyScale() : engine::Vector3(1.0f)));
    }
    // Parents first: a bone placed after its parent keeps its own pose.
    for (const auto& [name, visualBone] : _visualGO.entries) {
        engine::Transform* bone = visualBone.Get();
        // Repeated names got their underscores in hierarchy order, so they pair up properly only
        // when both rigs list them in the same order.
        const engine::Transform* source = _physicalGO.Find(name);
        if (bone == nullptr || source == nullptr) continue;
        bone->set_position(source->position());
        bone->set_rotation(source->rotation());
        const engine::Transform* parent = bone->parent();
        bone->set_localScale(
            Divide(source->lossyScale(), parent != nullptr ? parent->lossyScale() : engine::Vector3(1.0f)));
    }
}

}  // namespace mx
