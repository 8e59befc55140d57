/*
 * Keeps the physics worlds in a map keyed by scene handle and drives them through three loop
 * hooks: step, interpolate and restore. Worlds are made lazily by WorldFor and dropped at the
 * start of a StepAll once they are empty and their scene is unloaded. Layer masks and ignored
 * pairs are shared by the worlds. Their setters only mark each world's filters dirty, so a change
 * takes effect at that world's next Sync, not at the call.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() {
    // All 32 bits set: every layer starts out colliding with every layer, itself included.
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), 0xFFFFFFFFu);
    runtime_ = Runtime::Current();
    if (!runtime_) return;
    fixedHook_ = runtime_->AddHook(
        LoopPhase::FixedStepPostScripts,
        [this] {
            if (autoSimulation) StepAll(Time::fixedDeltaTime());
        },
        0, "physics step");
    // Interpolated poses are shown after LateUpdate and taken back before the next frame's steps.
    interpolateHook_ = runtime_->AddHook(
        LoopPhase::PostLateUpdate,
        [this] {
            const float dt = Time::fixedDeltaTime();
            // Fraction of a fixed step by which the frame is past the last one: time 1.03, fixed
            // time 1.02 and dt 0.02 give 0.5. A zero dt gives 0 instead of a division by zero.
            const float alpha = dt > 0.0f ? (Time::time() - Time::fixedTime()) / dt : 0.0f;
            for (auto& [handle, world] : worlds_) world->InterpolatePoses(alpha);
        },
        -1000, "physics interpolation");
    restoreHook_ = runtime_->AddHook(
        LoopPhase::FrameStart,
        [this] {
            for (auto& [handle, world] : worlds_) world->RestorePoses();
        },
        -1000, "physics pose restore");
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Get() {
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Debug::LogError("Physics: no engine runtime is running");
        return nullptr;
    }
    return &rt->GetSystem<PhysicsSystem>();
}

PhysicsWorld& PhysicsSystem::WorldFor(Scene scene) {
    const int handle = scene.handle();
    auto it = worlds_.find(handle);
    // The map holds pointers to worlds, so a returned reference survives the adding of other
    // worlds and ends when DropEmptyWorlds erases its own.
    if (it == worlds_.end()) it = worlds_.emplace(handle, std::make_unique<PhysicsWorld>(*this, handle)).first;
    return *it->second;
}

PhysicsWorld* PhysicsSystem::ActiveWorld() {
    return &WorldFor(SceneManager::GetActiveScene());
}

std::vector<PhysicsWorld*> PhysicsSystem::worlds() const {
    std::vector<PhysicsWorld*> out;
    for (const auto& [handle, world] : worlds_) out.push_back(world.get());
    return out;
}

void PhysicsSystem::StepAll(float dt) {
    // Dropping comes before the snapshot, so the list holds no world erased here. A world created
    // during the walk waits for the next StepAll.
    DropEmptyWorlds();
    // A step may deliver messages that load scenes or create objects: walk a snapshot.
    for (PhysicsWorld* w : worlds()) w->Simulate(dt);
}

void PhysicsSystem::DropEmptyWorlds() {
    for (auto it = worlds_.begin(); it != worlds_.end();) {
        // Both conditions matter: leftover components still point to the world of an unloaded
        // scene, and a loaded scene may fill its empty world again.
        if (it->second->empty() && !Scene(it->first).isLoaded()) {
            it = worlds_.erase(it);
        } else {
            ++it;
        }
    }
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
    // The range check also keeps the shift below 32 bits and the index inside the array.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerMasks_[a] & (1u << b)) != 0;
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Debug::LogError("Physics: layer numbers must be within 0..31");
        return;
    }
    if (collide) {
        // The matrix stays symmetric: for layers 3 and 5, bit 5 of mask 3 and bit 3 of mask 5
        // change together.
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    } else {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    }
    RefreshAllFilters();
}

void PhysicsSystem::SetLayerMask(int layer, std::uint32_t mask) {
    if (layer < 0 || layer >= 32) {
        Debug::LogError("Physics: layer numbers must be within 0..31");
        return;
    }
    // Replaces the layer's whole row and mirrors it into the column. Layer 2 with mask 1 ends up
    // colliding with layer 0 alone; bit 2 is cleared in all other masks, its own included.
    for (int other = 0; other < 32; ++other) {
        const bool collide = (mask & (1u << other)) != 0;
        if (collide) {
            layerMasks_[layer] |= 1u << other;
            layerMasks_[other] |= 1u << layer;
        } else {
            layerMasks_[layer] &= ~(1u << other);
            layerMasks_[other] &= ~(1u << layer);
        }
    }
    RefreshAllFilters();
}

void PhysicsSystem::SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) {
        Debug::LogError("Physics.IgnoreCollision: both colliders are needed");
        return;
    }
    // Ordered ids make the pair independent of argument order: 42 and 17 both ways give {17, 42}.
    // Repeating a call changes nothing in the set.
    const std::pair<int, int> key{std::min(a->GetInstanceID(), b->GetInstanceID()),
                                  std::max(a->GetInstanceID(), b->GetInstanceID())};
    if (ignore) {
        ignoredPairs_.insert(key);
    } else {
        ignoredPairs_.erase(key);
    }
    RefreshAllFilters();
}

bool PhysicsSystem::IsCollisionIgnored(const Collider* a, const Collider* b) const {
    // Both colliders must be non-null here; the key has to be built just as in SetIgnoreCollision.
    const std::pair<int, int> key{std::min(a->GetInstanceID(), b->GetInstanceID()),
                                  std::max(a->GetInstanceID(), b->GetInstanceID())};
    return ignoredPairs_.count(key) != 0;
}

void PhysicsSystem::RefreshAllFilters() {
    for (auto& [handle, world] : worlds_) world->MarkFiltersDirty();
}

}  // namespace engine
