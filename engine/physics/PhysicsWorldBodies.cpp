// PhysicsWorld: rigid bodies (registration, mass distribution, filters, teleports, per-step sync).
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
using detail::SameTransform;
using detail::ShapeWorldPose;
using detail::ToBt;

// ---------------------------------------------------------------------------------------------
// Registration of bodies

void PhysicsWorld::AddBody(Rigidbody& rb) {
    // Creates the Bullet body without putting it into the world. The dirty shape flag sends it
    // through RebuildBody, which supplies the real shape and mass frame and then adds it.
    detail::BodyState& st = rb.state();
    st.world = this;
    st.transform = rb.transform();
    st.tag = detail::ObjectTag{&rb, nullptr, false};
    // An empty compound stands in as the shape until RebuildBody has seen the colliders.
    st.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo ci(rb.mass(), nullptr, st.compound.get(), btVector3(1, 1, 1));
    // Bullet's own damping stays at zero because Integrate already applies drag; both together
    // would slow the body twice.
    ci.m_linearDamping = 0.0f;
    ci.m_angularDamping = 0.0f;
    ci.m_friction = PhysicMaterial::kDefaultFriction;
    st.body = std::make_unique<btRigidBody>(ci);
    st.body->setUserPointer(&st.tag);
    // Clears the gyroscopic term that Bullet turns on by default for new bodies.
    st.body->setFlags(st.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    st.body->setWorldTransform(PoseOf(rb.transform()));
    st.body->setInterpolationWorldTransform(st.body->getWorldTransform());
    // Velocities stored on the component before registration carry over into Bullet.
    st.body->setLinearVelocity(ToBt(rb.velocity_));
    st.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    st.SetComFrame(btTransform::getIdentity());
    st.shapeDirty = true;
    st.filterDirty = true;
    st.inWorld = false;
    st.seenPoseVersion = rb.transform()->poseVersion();
    st.hasPreviousPose = false;
    bodies_.push_back(&rb);
    ++bodiesVersion_;
    attachmentsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    // Constraints refer to the Bullet body, so they go before it is destroyed; the joints
    // themselves stay registered and are flagged for rebuilding.
    for (Joint* j : joints_) {
        detail::JointState& js = j->state();
        if (js.body == &rb || js.connected == &rb) {
            DestroyJointConstraint(*j);
            js.rebuild = true;
        }
    }
    // Attached solids are part of the body's shape and need only unlinking, while triggers have an
    // object of their own that must leave the world.
    for (Collider* c : st.solids) {
        detail::ColliderState& cs = c->state();
        cs.attached = false;
        cs.body = nullptr;
    }
    for (Collider* c : st.triggers) {
        RemoveOwnObject(*c);
        detail::ColliderState& cs = c->state();
        cs.attached = false;
        cs.body = nullptr;
    }
    // Must precede the resets below: Bullet's world keeps a raw pointer to the body.
    RemoveBodyFromWorld(rb);
    rb.velocity_ = Vector3(0.0f);
    rb.angularVelocity_ = Vector3(0.0f);
    st.solids.clear();
    st.triggers.clear();
    st.body.reset();
    st.compound.reset();
    st.world = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    // Makes WriteBack rebuild its parents-first list, which would otherwise still hold the removed
    // body.
    ++bodiesVersion_;
    attachmentsDirty_ = true;
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBodyToWorld(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (st.inWorld || !st.body) return;
    int group = 0;
    int mask = 0;
    // The body carries the union of its solids' layers and of the layers those collide with. With
    // solids on layers 0 and 3 it can meet whatever either of them meets.
    for (const Collider* c : st.solids) {
        const int layer = c->gameObject()->layer();
        group |= LayerBit(layer);
        mask |= static_cast<int>(system_.LayerMaskOf(layer));
    }
    st.group = group;
    st.mask = mask;
    st.filterDirty = false;
    // With detection off the body is still added, so it keeps being integrated, but with an empty
    // filter. The state keeps the real group and mask.
    if (!rb.detectCollisions()) {
        group = 0;
        mask = 0;
    }
    // In a full world the body stays out, and Integrate and WriteBack skip it.
    if (!HasRoom(rb.name())) return;
    world_->addRigidBody(st.body.get(), group, mask);
    st.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (!st.inWorld || !st.body) return;
    world_->removeRigidBody(st.body.get());
    st.inWorld = false;
}

// Bullet takes group and mask when a body is added, so a change means removing and adding it
// again. A body outside the world needs nothing, as AddBodyToWorld computes both afresh.
void PhysicsWorld::UpdateBodyFilter(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    st.filterDirty = false;
    if (!st.inWorld) return;
    RemoveBodyFromWorld(rb);
    AddBodyToWorld(rb);
}

// Recomputes shape, centre of mass and inertia from the attached solids while the body is out of
// the world, then adds it back with its motion kept. The pose comes from the transform, so a
// pending transform move is applied as well.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    st.shapeDirty = false;
    RemoveBodyFromWorld(rb);

    const btTransform bodyPose = PoseOf(rb.transform());
    const btTransform toBody = bodyPose.inverse();
    // Both old values are saved before they are overwritten: one tells whether the frame changed,
    // the other carries the velocity over.
    const btTransform oldCom = st.comFrame;
    const btVector3 oldComWorld = st.body->getWorldTransform().getOrigin();

    struct Child {
        Collider* c;
        btTransform rel;
        float mass;
    };
    std::vector<Child> children;
    float totalVolume = 0.0f;
    for (Collider* c : st.solids) {
        EnsureShape(*c);
        detail::ColliderState& cs = c->state();
        if (!cs.shape) continue;
        cs.relPose = toBody * ShapeWorldPose(*c);
        cs.seenPoseVersion = c->transform()->poseVersion();
        // The mass field holds the volume at first and becomes a fraction of the total below:
        // volumes 1 and 3 turn into 0.25 and 0.75.
        children.push_back(Child{c, cs.relPose, cs.volume});
        totalVolume += cs.volume;
    }

    // Mass distribution by volume: centre of mass, then the inertia tensor about it, diagonalised.
    btVector3 com(0, 0, 0);
    btMatrix3x3 principalAxes = btMatrix3x3::getIdentity();
    // Without any volume these defaults remain: centre at the object's origin, axes unrotated,
    // inertia 1 on each axis.
    btVector3 unitInertia(1, 1, 1);
    st.hasColliderVolume = totalVolume > 0.0f;
    if (st.hasColliderVolume) {
        for (Child& ch : children) {
            ch.mass = ch.mass / totalVolume;  // fractions of a unit mass
            // With fractions 0.25 at x = 0 and 0.75 at x = 4 the centre lands at x = 3. It must be
            // complete before the tensor loop measures distances from it.
            com += ch.rel.getOrigin() * ch.mass;
        }
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (const Child& ch : children) {
            if (ch.mass <= 0.0f) continue;
            btVector3 local(0, 0, 0);
            ch.c->state().shape->calculateLocalInertia(ch.mass, local);
            const btMatrix3x3& r = ch.rel.getBasis();
            btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            // Turns the child's inertia from its own axes into the body's.
            tensor = tensor + r * diag * r.transpose();
            const btVector3 d = ch.rel.getOrigin() - com;
            const btScalar d2 = d.length2();
            // Parallel axis term for a child away from the centre: an offset of (2, 0, 0) gives
            // the diagonal (0, 4, 4), adding nothing about x.
            btMatrix3x3 shift(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), d2 - d.y() * d.y(),
                              -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), d2 - d.z() * d.z());
            tensor = tensor + shift * ch.mass;
        }
        if (children.size() == 1) {
            // One collider: its own frame is principal, which lets the body use the shape directly.
            principalAxes = children.front().rel.getBasis();
            children.front().c->state().shape->calculateLocalInertia(1.0f, unitInertia);
        } else {
            // Works in place: afterwards the tensor's diagonal holds the principal moments and
            // principalAxes the rotation to them.
            tensor.diagonalize(principalAxes, btScalar(1e-6), 24);
            unitInertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        }
        // Keeps each moment at no less than a thousandth of the largest, so a thin shape does not
        // get a huge inverse inertia: (0.00001, 2, 2) becomes (0.002, 2, 2). The 1e-6 keeps the
        // floor above zero.
        const btScalar largest = std::max({unitInertia.x(), unitInertia.y(), unitInertia.z(), btScalar(1e-6)});
        for (int i = 0; i < 3; ++i) unitInertia[i] = std::max(unitInertia[i], largest * btScalar(1e-3));
    }
    // A custom centre replaces only the point; axes and moments stay as computed about the
    // volume's centre.
    if (rb.hasCustomCenterOfMass()) com = ToBt(rb.customCenterOfMass());
    st.unitInertia = unitInertia;
    st.SetComFrame(btTransform(principalAxes, com));
    // Counted only on a real change, so a rebuild that gives the same frame does not look like a
    // new one.
    if (!SameTransform(oldCom, st.comFrame)) {
        ++st.comVersion;
        ++comChanges_;
    }

    // A single convex collider sitting on the centre of mass is the body's shape itself (cheaper pairs);
    // anything else goes into a compound.
    const bool direct = children.size() == 1 && st.hasColliderVolume && !rb.hasCustomCenterOfMass() &&
                        children.front().c->state().shape->isConvex();
    auto compound = std::make_unique<btCompoundShape>(true, direct ? 0 : static_cast<int>(children.size()));
    if (direct) {
        st.body->setCollisionShape(children.front().c->state().shape.get());
        st.tag.collider = children.front().c;
    } else {
        // Bullet puts a body's origin at its centre of mass, so child poses are re-expressed from
        // the object's frame into that one.
        const btTransform& fromCom = st.comFrameInverse;
        for (const Child& ch : children) compound->addChildShape(fromCom * ch.rel, ch.c->state().shape.get());
        st.body->setCollisionShape(compound.get());
        st.tag.collider = nullptr;
    }
    // The old compound dies here, after the body has been pointed at its new shape.
    st.compound = std::move(compound);

    // Keep the motion: the new centre of mass moves with the old one's velocity field.
    const btTransform bodyWorld = bodyPose * st.comFrame;
    // For a spin of (0, 0, 2) and a centre shifted by (1, 0, 0), the cross product adds (0, 2, 0)
    // to the velocity.
    const btVector3 w = st.body->getAngularVelocity();
    const btVector3 v = st.body->getLinearVelocity() + w.cross(bodyWorld.getOrigin() - oldComWorld);
    st.body->setWorldTransform(bodyWorld);
    st.body->setInterpolationWorldTransform(bodyWorld);
    if (!rb.isKinematic()) st.body->setLinearVelocity(v);
    st.seenPoseVersion = rb.transform()->poseVersion();
    rb.ApplyPhysicalProperties();
    AddBodyToWorld(rb);
}

void PhysicsWorld::EnsureBodyBuilt(Rigidbody& rb) {
    if (rb.state().world != this) return;
    // Attachments come first, since resolving them can change which solids the body has.
    if (attachmentsDirty_) ResolveAttachments();
    if (rb.state().shapeDirty) RebuildBody(rb);
}

void PhysicsWorld::OnBodyPropertiesChanged(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (!st.body) return;
    const bool inWorld = st.inWorld;
    // Bullet sorts bodies into static and moving when they are added, so the properties change
    // while the body is out. One that was out already stays out.
    if (inWorld) RemoveBodyFromWorld(rb);
    rb.ApplyPhysicalProperties();
    if (inWorld) AddBodyToWorld(rb);
}

void PhysicsWorld::TeleportToTransform(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (!st.body) return;
    // Going from transform to Bullet appends the centre-of-mass frame; the way back, as in
    // WriteBack, appends its inverse.
    const btTransform t = PoseOf(rb.transform()) * st.comFrame;
    st.body->setWorldTransform(t);
    // Setting both transforms makes this a jump: a kinematic body gets no velocity from the
    // distance covered.
    st.body->setInterpolationWorldTransform(t);
    if (st.inWorld) {
        // The world does not refresh the boxes of inactive bodies by itself, so a sleeping body's
        // box would stay at the old place.
        world_->updateSingleAabb(st.body.get());
        if (!rb.isKinematic()) st.body->activate(true);
    }
    st.seenPoseVersion = rb.transform()->poseVersion();
    // Interpolation must not blend across the jump; the next WriteBack starts again with previous
    // equal to current.
    st.hasPreviousPose = false;
    for (Collider* c : st.solids) c->state().seenPoseVersion = c->transform()->poseVersion();
}

void PhysicsWorld::SyncBodies() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (!st.body) continue;
        const Transform* t = st.transform;
        const std::uint64_t version = t->poseVersion();
        // A version left by the last sync, write-back or interpolation is our own write; any other
        // means the transform was moved from outside.
        const bool moved = version != st.seenPoseVersion && version != st.interpolatedPoseVersion;

        // Colliders below the body's object that moved relative to it (or were rescaled).
        if (!st.shapeDirty) {
            for (Collider* c : st.solids) {
                detail::ColliderState& cs = c->state();
                const std::uint64_t cv = cs.transform->poseVersion();
                if (cv == cs.seenPoseVersion) continue;
                cs.seenPoseVersion = cv;
                if (!SameScale(AbsScale(c->transform()), cs.builtScale)) {
                    EnsureShape(*c);
                    st.shapeDirty = true;
                    continue;
                }
                // With no centre offset, a collider on the body's own object cannot move relative
                // to it.
                if (c->gameObject() == rb->gameObject() && c->shapeCenter() == Vector3(0.0f)) continue;
                const btTransform rel = PoseOf(t).inverse() * ShapeWorldPose(*c);
                // When body and child travel together the relative pose is unchanged and the
                // costly rebuild is avoided.
                if (!SameTransform(rel, cs.relPose)) st.shapeDirty = true;
            }
            for (Collider* c : st.triggers) {
                detail::ColliderState& cs = c->state();
                const std::uint64_t cv = cs.transform->poseVersion();
                if (cv == cs.seenPoseVersion) continue;
                cs.seenPoseVersion = cv;
                if (!SameScale(AbsScale(c->transform()), cs.builtScale)) {
                    EnsureShape(*c);
                    continue;
                }
                // Triggers add no mass, so a moved one needs only its relative pose, which
                // PlaceBodyTriggers uses later.
                cs.relPose = PoseOf(t).inverse() * ShapeWorldPose(*c);
            }
        }
        // A rebuild already takes the transform's pose, so the teleport is needed only without
        // one.
        if (st.shapeDirty) {
            RebuildBody(*rb);
        } else if (moved) {
            TeleportToTransform(*rb);
        }
        if (st.filterDirty) UpdateBodyFilter(*rb);

        // Requested moves come after the teleport and therefore win over it. A missing half is
        // filled from the body's current pose, so a position-only move keeps the rotation.
        if (st.movePositionPending || st.moveRotationPending) {
            const btTransform current = st.body->getWorldTransform() * st.comFrameInverse;
            const btVector3 p = st.movePositionPending ? ToBt(st.movePosition) : current.getOrigin();
            const btQuaternion q = st.moveRotationPending ? ToBt(st.moveRotation) : current.getRotation();
            const btTransform target = btTransform(q, p) * st.comFrame;
            st.body->setWorldTransform(target);
            // For a kinematic body the interpolation transform stays behind on purpose: Bullet
            // derives its velocity from the difference, which lets it push what it touches.
            if (!rb->isKinematic()) {
                st.body->setInterpolationWorldTransform(target);
                st.body->activate(true);
            }
            st.movePositionPending = false;
            st.moveRotationPending = false;
            // WriteBack writes a kinematic body's transform only when this is set, and clears it
            // afterwards.
            st.movedThisStep = true;
        }
    }
}

// Runs last in Sync, once the bodies have their poses for this step, so triggers follow teleports
// and requested moves without delay.
void PhysicsWorld::PlaceBodyTriggers() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (st.triggers.empty() || !st.body) continue;
        // Removing the centre-of-mass frame gives the object's pose, which is what relPose is
        // relative to.
        const btTransform pose = st.body->getWorldTransform() * st.comFrameInverse;
        for (Collider* c : st.triggers) {
            detail::ColliderState& cs = c->state();
            if (!cs.inWorld) continue;
            const btTransform w = pose * cs.relPose;
            cs.object->setWorldTransform(w);
            cs.object->setInterpolationWorldTransform(w);
        }
    }
}

}  // namespace engine
