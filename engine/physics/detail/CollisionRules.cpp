#include "engine/physics/detail/CollisionRules.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ObjectTag.h"

namespace engine::detail {

namespace {

const ObjectTag* TagOf(const btCollisionObject* o) {
    return static_cast<const ObjectTag*>(o->getUserPointer());
}

Collider* ColliderOfShape(const btCollisionShape* s) {
    return s ? static_cast<Collider*>(s->getUserPointer()) : nullptr;
}

Collider* ColliderOfWrapper(const btCollisionObjectWrapper* w) {
    for (const btCollisionObjectWrapper* it = w; it; it = it->m_parent)
        if (Collider* c = ColliderOfShape(it->getCollisionShape())) return c;
    if (w) {
        if (const ObjectTag* tag = TagOf(w->getCollisionObject())) return tag->collider;
    }
    return nullptr;
}

// A contact on a triangle of a mesh: an edge shared with a coplanar (or gently bent) neighbour gives the
// surface's normal rather than one pointing off the edge. Bullet expects the mesh as the second body;
// when it is the first the point is presented the other way round.
void SmoothMeshContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                       const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    } else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        auto flip = [&cp] {
            cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
            std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
            std::swap(cp.m_localPointA, cp.m_localPointB);
        };
        flip();
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
        flip();
    }
}

// Names the two colliders of a fresh contact point: slot and serial in the part/index fields, which
// the solver does not use. Compound children are told apart this way.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                    const btCollisionObjectWrapper* w1, int part1, int index1) {
    SmoothMeshContact(cp, w0, part0, index0, w1, part1, index1);
    const Collider* c0 = ColliderOfWrapper(w0);
    const Collider* c1 = ColliderOfWrapper(w1);
    cp.m_partId0 = c0 ? c0->state().slot : 0;
    cp.m_index0 = c0 ? static_cast<int>(c0->state().serial) : 0;
    cp.m_partId1 = c1 ? c1->state().slot : 0;
    cp.m_index1 = c1 ? static_cast<int>(c1->state().serial) : 0;
    return true;
}

bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    const Collider* a = ColliderOfShape(s0);
    const Collider* b = ColliderOfShape(s1);
    if (!a || !b) return true;
    return CollidersMayTouch(a, b);
}

}  // namespace

bool CollidersMayTouch(const Collider* a, const Collider* b) {
    if (a == b) return false;
    const ColliderState& sa = a->state();
    if (!sa.world) return false;
    const PhysicsSystem& sys = sa.world->system();
    const GameObject* ga = a->gameObject();
    const GameObject* gb = b->gameObject();
    if (!ga || !gb) return false;
    if (!sys.LayersCollide(ga->layer(), gb->layer())) return false;
    if (sys.anyIgnoredPairs() && sys.IsCollisionIgnored(a, b)) return false;
    return true;
}

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
    if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const ObjectTag* t0 = TagOf(o0);
    const ObjectTag* t1 = TagOf(o1);
    if (!t0 || !t1) return true;
    if (t0->body && t0->body == t1->body) return false;  // a body never meets its own triggers
    if (t0->trigger || t1->trigger) {
        if (!t0->body && !t1->body) return false;  // overlaps are reported only with a body on one side
    } else if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) {
        return false;  // contacts need a moving body
    }
    if (!o0->checkCollideWith(o1) || !o1->checkCollideWith(o0)) return false;
    if (t0->collider && t1->collider) return CollidersMayTouch(t0->collider, t1->collider);
    return true;
}

void InstallBulletCallbacks() {
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

}  // namespace engine::detail
