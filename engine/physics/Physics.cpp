/*
 * Forwards static calls to the PhysicsSystem that Get returns, or to its active world for stepping
 * and queries. No setting is stored here: calls look the system up afresh, and when there is none,
 * getters return fixed defaults, setters drop the value and queries report no hit. Numeric
 * settings and the step length are checked before that lookup, so a bad value is logged and leaves
 * the current state alone.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s ? s->gravity : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::set_gravity(const Vector3& g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        Debug::LogError("Physics.gravity: the value must be finite");
        return;
    }
    // A value set while no system exists is lost: gravity() then still returns (0, -9.81, 0).
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->gravity = g;
}

bool Physics::queriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s ? s->queriesHitTriggers : true;
}

void Physics::set_queriesHitTriggers(bool v) {
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->queriesHitTriggers = v;
}

float Physics::bounceThreshold() {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s ? s->bounceThreshold : 2.0f;
}

void Physics::set_bounceThreshold(float v) {
    // The negated comparison also catches NaN, which fails v >= 0; isfinite then turns away
    // positive infinity.
    if (!(v >= 0.0f) || !std::isfinite(v)) {
        Debug::LogError("Physics.bounceThreshold: the value must be 0 or more");
        return;
    }
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->bounceThreshold = v;
}

bool Physics::autoSimulation() {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s ? s->autoSimulation : true;
}

void Physics::set_autoSimulation(bool v) {
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->autoSimulation = v;
}

bool Physics::autoSyncTransforms() {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s && s->autoSyncTransforms;
}

void Physics::set_autoSyncTransforms(bool v) {
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->autoSyncTransforms = v;
}

void Physics::Simulate(float step) {
    // Zero is refused as well as negative, NaN and infinite steps, so the world is stepped only by
    // a real span of time.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        Debug::LogError("Physics.Simulate: the step must be a positive number of seconds");
        return;
    }
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->ActiveWorld()->Simulate(step);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->ActiveWorld()->Sync();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The system stores which layers collide, the opposite of ignore, hence the negation;
    // GetIgnoreLayerCollision negates back.
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* s = PhysicsSystem::Get();
    // With no system the answer is false before the layer numbers are looked at, so a bad number
    // is logged only while a system exists.
    if (!s) return false;
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Debug::LogError("Physics.GetIgnoreLayerCollision: layer numbers must be within 0..31");
        return false;
    }
    return !s->LayersCollide(layer1, layer2);
}

int Physics::GetLayerCollisionMask(int layer) {
    PhysicsSystem* s = PhysicsSystem::Get();
    // AllLayers is -1, all 32 bits set, so with no system a layer reads as colliding with
    // everything; a bad layer number reads as colliding with nothing.
    if (!s) return AllLayers;
    if (layer < 0 || layer >= 32) {
        Debug::LogError("Physics.GetLayerCollisionMask: layer numbers must be within 0..31");
        return 0;
    }
    return static_cast<int>(s->LayerMaskOf(layer));
}

void Physics::SetLayerCollisionMask(int layer, int mask) {
    // The cast keeps the bit pattern: -1 becomes 0xFFFFFFFF, all 32 layers.
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->SetLayerMask(layer, static_cast<std::uint32_t>(mask));
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsSystem* s = PhysicsSystem::Get()) s->SetIgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s && a && b && s->IsCollisionIgnored(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Get();
    return s && s->ActiveWorld()->Raycast(origin, direction, nullptr, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    // Reset first so that a miss, or a call without a system, does not leave the caller with the
    // hit of an earlier query.
    hitInfo = RaycastHit();
    PhysicsSystem* s = PhysicsSystem::Get();
    return s && s->ActiveWorld()->Raycast(origin, direction, &hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Get();
    if (!s) return {};
    return s->ActiveWorld()->RaycastAll(origin, direction, maxDistance, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hitInfo, int layerMask,
                       QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    // The segment length serves as the ray's maximum distance: from (0,0,0) to (3,0,4) the ray
    // runs along (3,0,4) for at most 5 units.
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    hitInfo = RaycastHit();
    // Equal end points give no direction to cast along, so this is a miss with hitInfo already
    // cleared.
    if (len <= 0.0f) return false;
    return Raycast(start, d, hitInfo, len, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Get();
    if (!s) return {};
    return s->ActiveWorld()->OverlapSphere(position, radius, layerMask, q, false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction q) {
    PhysicsSystem* s = PhysicsSystem::Get();
    // The list is only tested for being empty; the colliders in it are not passed on.
    return s && !s->ActiveWorld()->OverlapSphere(position, radius, layerMask, q, true).empty();
}

}  // namespace engine
