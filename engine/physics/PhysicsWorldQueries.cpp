// PhysicsWorld: queries (ray casts and sphere overlaps, with masks and triggers).
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/JointState.h"
#include "engine/physics/detail/WorldHelpers.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

using detail::FromBt;
using detail::LayerBit;
using detail::TagOf;
using detail::ToBt;

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

// Rays are finite in Bullet; an "infinite" ray is this long.
constexpr float kLongestRay = 1.0e4f;

// A null collider or one without a game object never passes, and a mask of 0 matches nothing.
bool ColliderInMask(const Collider* c, int layerMask) {
    return c && c->gameObject() && (LayerBit(c->gameObject()->layer()) & layerMask) != 0;
}

// The collider behind a hit on a body's compound: the child index comes with convex children; a
// triangle mesh child reports its own triangle instead, so the first mesh child is taken then.
Collider* CompoundChildCollider(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info,
                                int* triangle) {
    const btCollisionShape* shape = obj->getCollisionShape();
    // A lone shape carries its collider in its own user pointer; a compound keeps one on each
    // child instead.
    if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // Bullet sets the shape part to -1 when the index names a compound child. Part -1 with index 2
    // means child 2, while part 0 with index 2 means triangle 2 of a mesh, which falls through to
    // the loop below.
    if (info && info->m_shapePart == -1 && info->m_triangleIndex >= 0 &&
        info->m_triangleIndex < compound->getNumChildShapes()) {
        return static_cast<Collider*>(compound->getChildShape(info->m_triangleIndex)->getUserPointer());
    }
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (child->isConcave()) {
            if (triangle && info) *triangle = info->m_triangleIndex;
            return static_cast<Collider*>(child->getUserPointer());
        }
    }
    // Reached when no child is concave: the first child stands in, and an empty compound gives
    // null, which the ray callback drops.
    return compound->getNumChildShapes() > 0 ? static_cast<Collider*>(compound->getChildShape(0)->getUserPointer())
                                             : nullptr;
}

// Broad test per object, run by both callbacks before any shape is tested. Triggers are filtered
// only here; the mask is tested again per hit, because a compound passes as a whole while its
// children may sit on different layers.
bool ObjectMayBeQueried(const btCollisionObject* obj, int layerMask, bool hitTriggers) {
    const detail::ObjectTag* tag = TagOf(obj);
    if (!tag) return false;
    if (tag->trigger && !hitTriggers) return false;
    if (tag->collider) return ColliderInMask(tag->collider, layerMask);
    return tag->body != nullptr;  // a compound's colliders are checked one by one
}

// Gathers ray hits in one of two modes. With all_ set, each accepted hit is kept and the ray keeps
// its full length; otherwise every nearer hit replaces the last and shortens the ray. CastRay
// reads the result from hits.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers, bool all)
        : from_(from), to_(to), mask_(mask), triggers_(triggers), all_(all) {
        // Mesh triangles struck from behind give no hit.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayBeQueried(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const detail::ObjectTag* tag = TagOf(r.m_collisionObject);
        int triangle = -1;
        Collider* c = nullptr;
        if (tag && tag->collider) {
            c = tag->collider;
            if (r.m_localShapeInfo && r.m_collisionObject->getCollisionShape()->isConcave())
                triangle = r.m_localShapeInfo->m_triangleIndex;
        } else {
            c = CompoundChildCollider(r.m_collisionObject, r.m_localShapeInfo, &triangle);
        }
        // Returning the current fraction leaves the ray unshortened, so a child outside the mask
        // does not hide what lies behind it.
        if (!c || !ColliderInMask(c, mask_)) return m_closestHitFraction;
        // Bullet may hand over the normal in the object's space; rotating it by the object's basis
        // brings it to world space.
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit h{r.m_hitFraction, normal.normalized(), c, triangle};
        if (all_) {
            // The closest fraction is left alone here, since lowering it would make Bullet skip
            // farther hits. A mesh can appear several times, once per triangle crossed.
            hits.push_back(h);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        // With hits at 0.6 and then 0.25, the second replaces the first and hits still holds one
        // entry. On a tie the later report wins.
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, h);
        }
        return r.m_hitFraction;
    }
    struct Hit {
        // Share of the cast length, from 0 at the origin to 1 at the end.
        btScalar fraction;
        btVector3 normal;
        Collider* collider;
        // Index of the mesh triangle, or -1 when the hit was not on a mesh.
        int triangle;
    };
    std::vector<Hit> hits;
    btVector3 from_;
    btVector3 to_;
    int mask_;
    bool triggers_;
    bool all_;
};

// Collects the colliders that touch a probe object, each listed once however many contact points
// it produces.
struct SphereCallback : btCollisionWorld::ContactResultCallback {
    SphereCallback(const btCollisionObject* probe, int mask, bool triggers)
        : probe_(probe), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Checked per object, so once something is found further objects are skipped, but a single
        // compound can still add several colliders.
        if (firstOnly && !found.empty()) return false;
        return ObjectMayBeQueried(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are near but still apart: 0.01 is dropped, while 0 or
        // -0.02 counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can arrive on either side of the pair.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe_ ? w1 : w0;
        Collider* c = nullptr;
        // A mesh contact is reported on a temporary triangle shape with no user pointer, so the
        // walk climbs through the parents to the first shape that has one.
        for (const btCollisionObjectWrapper* it = other; it && !c; it = it->m_parent)
            c = static_cast<Collider*>(it->getCollisionShape()->getUserPointer());
        if (!c) {
            if (const detail::ObjectTag* tag = TagOf(other->getCollisionObject())) c = tag->collider;
        }
        if (!c || !ColliderInMask(c, mask_)) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    // Not owned; it must outlive the test.
    const btCollisionObject* probe_;
    int mask_;
    bool triggers_;
    bool firstOnly = false;
    std::vector<Collider*> found;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction q, bool all) {
    std::vector<RaycastHit> out;
    const float len2 = glm::dot(direction, direction);
    // The negated comparisons also reject NaN. The direction need not be unit length, but a zero
    // one, or one whose squared length overflows, gives an empty result.
    if (!(len2 > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(len2)) return out;
    // While stepping_ is set the sync is skipped and the query sees the world as it stands.
    if (!stepping_) SyncForQuery();
    const bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? system_.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    // An infinite maxDistance becomes 10000, so a hit at fraction 0.002 lies at distance 20. The
    // same length must scale the fractions below.
    const float length = std::min(maxDistance, kLongestRay);
    const Vector3 dir = direction / std::sqrt(len2);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCallback cb(from, to, layerMask, triggers, all);
    world_->rayTest(from, to, cb);
    if (all) {
        // Bullet reports hits in no order of distance; equal fractions keep their report order.
        std::stable_sort(cb.hits.begin(), cb.hits.end(),
                         [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    } else if (cb.hits.size() > 1) {
        cb.hits.resize(1);
    }
    out.reserve(cb.hits.size());
    for (const auto& h : cb.hits) {
        const float distance = h.fraction * length;
        out.emplace_back(origin + dir * distance, FromBt(h.normal), distance, h.collider, h.triangle);
    }
    return out;
}

// hit may be null when only the answer matters, and it is left untouched on a miss.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, q, false);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

// Hits come nearest first.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction q) {
    return CastRay(origin, direction, maxDistance, layerMask, q, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                   QueryTriggerInteraction q, bool firstOnly) {
    // Negative, infinite and NaN radii find nothing; zero is allowed and is widened to 0.0001
    // below.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
    if (!stepping_) SyncForQuery();
    const bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? system_.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; it lives on the stack just for this test, as does the
    // shape it points to.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    SphereCallback cb(&probe, layerMask, triggers);
    cb.firstOnly = firstOnly;
    world_->contactTest(&probe, cb);
    return cb.found;
}

}  // namespace engine
