#pragma once
// PhysicsSystem: the physics module's per-Runtime state. It owns one PhysicsWorld per scene, holds the
// settings behind the Physics facade and plugs the worlds into the loop: each fixed step after the
// scripts' FixedUpdate every world runs one step; rendering interpolation is written after
// LateUpdate and undone at the start of the next frame.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

class PhysicsWorld;
class Collider;

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current Runtime's system (created on first use); null, with an error line, without a Runtime.
    static PhysicsSystem* Get();

    // The world of a scene, created on first use.
    PhysicsWorld& WorldFor(Scene scene);
    // The active scene's world.
    PhysicsWorld* ActiveWorld();
    std::vector<PhysicsWorld*> worlds() const;

    // One fixed step of every world.
    void StepAll(float dt);

    // Settings (see Physics).
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    float bounceThreshold = 2.0f;
    bool autoSimulation = true;
    bool autoSyncTransforms = false;
    float sleepEnergy = 0.005f;

    bool LayersCollide(int a, int b) const;
    std::uint32_t LayerMaskOf(int layer) const { return layer >= 0 && layer < 32 ? layerMasks_[layer] : 0u; }
    void SetLayersCollide(int a, int b, bool collide);
    void SetLayerMask(int layer, std::uint32_t mask);
    void SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore);
    bool IsCollisionIgnored(const Collider* a, const Collider* b) const;
    bool anyIgnoredPairs() const { return !ignoredPairs_.empty(); }

private:
    void RefreshAllFilters();
    void DropEmptyWorlds();

    std::map<int, std::unique_ptr<PhysicsWorld>> worlds_;
    std::uint32_t layerMasks_[32];
    std::set<std::pair<int, int>> ignoredPairs_;  // instance ids, smaller first
    Runtime* runtime_ = nullptr;
    HookId fixedHook_ = 0;
    HookId interpolateHook_ = 0;
    HookId restoreHook_ = 0;
};

}  // namespace engine
