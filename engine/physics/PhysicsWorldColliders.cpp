// PhysicsWorld: colliders, mesh colliders among them (attachment to bodies, shapes, static objects).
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

namespace engine {

using detail::AbsScale;
using detail::LayerBit;
using detail::PoseOf;
using detail::SameScale;
using detail::ShapeWorldPose;

// ---------------------------------------------------------------------------------------------
// Registration of colliders

void PhysicsWorld::AddCollider(Collider& c) {
    // Registration only records the collider and raises flags. Attach runs later from
    // ResolveAttachments, so the collider has no body and no Bullet object yet.
    detail::ColliderState& st = c.state();
    st.world = this;
    st.transform = c.transform();
    st.serial = nextSerial_++;
    // When the counter wraps round to 0 it moves on to 1, so a wrap does not hand out serial 0.
    if (nextSerial_ == 0) nextSerial_ = 1;
    // Slots are reused, serials move on. A contact point that still carries the old slot fails the
    // serial comparison in ColliderOfPoint.
    if (!freeSlots_.empty()) {
        st.slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[static_cast<std::size_t>(st.slot)] = &c;
    } else {
        st.slot = static_cast<int>(slots_.size());
        slots_.push_back(&c);
    }
    st.layer = c.gameObject()->layer();
    st.shapeDirty = true;
    st.attached = false;
    colliders_.push_back(&c);
    ownObjectsDirty_ = true;
    attachmentsDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    detail::ColliderState& st = c.state();
    // Detach has to come first: it compares shape pointers, takes the object out of the Bullet
    // world and needs st.body, and the lines below clear what it reads.
    Detach(c);
    if (st.slot > 0 && static_cast<std::size_t>(st.slot) < slots_.size()) {
        slots_[static_cast<std::size_t>(st.slot)] = nullptr;
        freeSlots_.push_back(st.slot);
    }
    st.slot = 0;
    // The object holds a raw pointer to the shape, so it goes before the shape.
    st.object.reset();
    st.shape.reset();
    st.mesh.reset();
    st.world = nullptr;
    // Erasing this way keeps the registration order of the rest, which SyncStaticPoses depends on.
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    ownObjectsDirty_ = true;
}

// ---------------------------------------------------------------------------------------------
// Attachments and shapes

Rigidbody* PhysicsWorld::FindBodyFor(Collider& c) const {
    // The nearest body at or above the collider wins. A body that does not belong to this world is
    // passed over and the search goes on: with A above the collider and B above A, the result is B
    // when A is in another world.
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->state().world == this) return rb;
    }
    return nullptr;
}

void PhysicsWorld::ResolveAttachments() {
    // Cleared before the loop, so a request raised while it runs is kept for the next pass.
    attachmentsDirty_ = false;
    for (Collider* c : colliders_) {
        detail::ColliderState& st = c->state();
        Rigidbody* want = FindBodyFor(*c);
        // The trigger flag is compared as well as the body, because solids and triggers sit in
        // different lists of the body and only triggers keep an object of their own there.
        if (st.attached && st.body == want && st.attachedAsTrigger == c->isTrigger()) continue;
        Detach(*c);
        Attach(*c, want);
    }
}

void PhysicsWorld::Detach(Collider& c) {
    detail::ColliderState& st = c.state();
    if (!st.attached) {
        RemoveOwnObject(c);
        return;
    }
    if (st.body) {
        detail::BodyState& bs = st.body->state();
        // Uses the flag stored by Attach, not c.isTrigger(): the collider may have been switched
        // since, and it must leave the list it was put in.
        if (st.attachedAsTrigger) {
            bs.triggers.erase(std::remove(bs.triggers.begin(), bs.triggers.end(), &c), bs.triggers.end());
            RemoveOwnObject(c);
        } else {
            bs.solids.erase(std::remove(bs.solids.begin(), bs.solids.end(), &c), bs.solids.end());
            UnhookSolid(*st.body, c);
        }
    } else {
        RemoveOwnObject(c);
    }
    st.body = nullptr;
    st.attached = false;
    st.tag = detail::ObjectTag{};
}

void PhysicsWorld::Attach(Collider& c, Rigidbody* body) {
    detail::ColliderState& st = c.state();
    // These fields are set before AddOwnObject, which reads st.body for the relative pose and
    // hands the address of st.tag to Bullet.
    st.attached = true;
    st.attachedAsTrigger = c.isTrigger();
    st.body = body;
    st.tag = detail::ObjectTag{body, &c, c.isTrigger()};
    // A solid on a body gets no object of its own. It joins the body's list, and the dirty flag
    // asks for the body's shape to be rebuilt.
    if (body && !c.isTrigger()) {
        body->state().solids.push_back(&c);
        body->state().shapeDirty = true;
        return;
    }
    if (body) body->state().triggers.push_back(&c);
    AddOwnObject(c);
}

void PhysicsWorld::EnsureShape(Collider& c) {
    detail::ColliderState& st = c.state();
    const Vector3 scale = AbsScale(c.transform());
    if (!st.shapeDirty && st.shape && SameScale(scale, st.builtScale)) return;
    // The last build at this scale gave no shape. Without this return each call would build again
    // and log the same exception; a new try needs shapeDirty or another scale.
    if (!st.shapeDirty && !st.shape && SameScale(scale, st.builtScale)) return;
    std::unique_ptr<btCollisionShape> fresh;
    try {
        fresh = c.BuildShape(scale);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Collider shape");
    }
    if (fresh) fresh->setUserPointer(&c);
    const bool inBody = st.attached && st.body && !st.attachedAsTrigger;
    // The old shape must leave the body before st.shape is replaced below, since UnhookSolid finds
    // it by pointer and the assignment frees it.
    if (inBody) UnhookSolid(*st.body, c);
    const bool hadObject = st.inWorld;
    RemoveOwnObject(c);
    st.shape = std::move(fresh);
    st.builtScale = scale;
    st.shapeDirty = false;
    st.volume = st.shape ? c.Volume(scale) : 0.0f;
    // The object is kept across rebuilds, so its pointer must move from the freed shape to the new
    // one, or to null after a failed build.
    if (st.object) st.object->setCollisionShape(st.shape.get());
    // AddOwnObject calls back into EnsureShape, which returns at once because the scale and the
    // dirty flag are already up to date. This also adds a collider whose earlier build had failed.
    if (hadObject || (st.attached && !inBody)) AddOwnObject(c);
}

void PhysicsWorld::UnhookSolid(Rigidbody& rb, Collider& c) {
    detail::BodyState& bs = rb.state();
    detail::ColliderState& cs = c.state();
    if (cs.shape && bs.body && bs.body->getCollisionShape() == cs.shape.get()) {
        // The body used this shape directly; its pairs hold on to it, so the body leaves the world until
        // it is rebuilt.
        RemoveBodyFromWorld(rb);
        bs.body->setCollisionShape(bs.compound.get());
        // ColliderOfPoint trusts a collider in the tag before anything else, so a leftover one
        // would name a collider the body no longer uses.
        bs.tag.collider = nullptr;
    } else if (cs.shape && bs.compound) {
        bs.compound->removeChildShape(cs.shape.get());
    }
    bs.shapeDirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddOwnObject(Collider& c) {
    detail::ColliderState& st = c.state();
    EnsureShape(c);
    // EnsureShape may already have added the object on its own way out; inWorld prevents a second
    // add.
    if (!st.shape || st.inWorld) return;
    if (!st.object) st.object = std::make_unique<btCollisionObject>();
    btCollisionObject& obj = *st.object;
    obj.setCollisionShape(st.shape.get());
    obj.setUserPointer(&st.tag);
    // Bullet calls its contact-added callback when at least one object of the pair has this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) {
        // Triggers are kinematic so that they also meet static colliders; they never push anything.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
        // Keeps the trigger active, so GatherContacts does not take its pairs for sleeping ones
        // and stay messages go on.
        obj.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj.setCollisionFlags(flags);
    obj.setFriction(PhysicMaterial::kDefaultFriction);
    const btTransform world = ShapeWorldPose(c);
    obj.setWorldTransform(world);
    obj.setInterpolationWorldTransform(world);
    // Pose of the shape as seen from the body. Without rotation, a body at x = 2 and a trigger at
    // x = 5 give 3; body pose times relPose gives the world pose again.
    if (st.body) st.relPose = PoseOf(st.body->transform()).inverse() * world;
    st.layer = c.gameObject()->layer();
    // Without room the collider stays attached but inWorld stays false, so later code treats it as
    // having no object.
    if (!HasRoom(c.name())) return;
    world_->addCollisionObject(&obj, LayerBit(st.layer), static_cast<int>(system_.LayerMaskOf(st.layer)));
    st.inWorld = true;
    ownObjectsDirty_ = true;
    // Marks the current pose as seen, so SyncStaticPoses does not move the object again until the
    // transform changes.
    st.seenPoseVersion = c.transform()->poseVersion();
}

void PhysicsWorld::RemoveOwnObject(Collider& c) {
    detail::ColliderState& st = c.state();
    // Makes repeated calls harmless; Detach and EnsureShape call this without checking. The object
    // itself stays allocated for the next add.
    if (!st.inWorld) return;
    world_->removeCollisionObject(st.object.get());
    st.inWorld = false;
    ownObjectsDirty_ = true;
}

void PhysicsWorld::SyncStaticPoses() {
    // Only colliders with their own object can be static ones; the list of them (in registration
    // order, so the broadphase sees the same order of updates) is made again after a change.
    if (ownObjectsDirty_) {
        ownObjectsDirty_ = false;
        ownObjects_.clear();
        for (Collider* c : colliders_)
            if (c->state().inWorld) ownObjects_.push_back(c);
    }
    for (Collider* c : ownObjects_) {
        detail::ColliderState& st = c->state();
        // Rebuilding a shape in this loop can leave an entry without an object, hence the second
        // look at inWorld. Triggers on a body are not moved here.
        if (!st.inWorld || st.body) continue;
        const Transform* t = st.transform;
        if (t->poseVersion() == st.seenPoseVersion) continue;
        st.seenPoseVersion = t->poseVersion();
        // A new scale needs a new shape, not just a new pose. The version is stored first, so a
        // failed build is not retried for the same pose.
        if (!SameScale(AbsScale(t), st.builtScale)) {
            EnsureShape(*c);  // re-adds the object at its new pose
            continue;
        }
        const btTransform world = ShapeWorldPose(*c);
        st.object->setWorldTransform(world);
        st.object->setInterpolationWorldTransform(world);
        // Setting the transform leaves the broadphase box at the old place; this recomputes it.
        world_->updateSingleAabb(st.object.get());
    }
}

}  // namespace engine
