#pragma once
// Physics: settings shared by every physics world of the running engine (gravity, the layer collision
// matrix, query defaults) and queries against the active scene's world.
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    // Whether queries with QueryTriggerInteraction::UseGlobal hit triggers (default true).
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool v);
    // Relative speed below which contacts do not bounce (default 2).
    static float bounceThreshold();
    static void set_bounceThreshold(float v);
    // Off: the engine loop does not step the worlds; call Simulate yourself.
    static bool autoSimulation();
    static void set_autoSimulation(bool v);
    // On: queries first apply transform moves made since the last step. Off (default): queries see the
    // poses of the last step (new, removed and reshaped colliders count at once either way).
    static bool autoSyncTransforms();
    static void set_autoSyncTransforms(bool v);
    // One fixed step of the active scene's world (simulation, pose write-back, joint breaks, messages).
    static void Simulate(float step);
    // Applies pending transform and collider changes to the active scene's world now.
    static void SyncTransforms();

    // The layer collision matrix (32 x 32, symmetric). Layers out of 0..31 are refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Bits of the layers that `layer` collides with.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    // Contacts between two particular colliders.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // Closest hit along the ray within maxDistance (a zero direction hits nothing).
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Whether any collider touches or is inside the sphere.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
