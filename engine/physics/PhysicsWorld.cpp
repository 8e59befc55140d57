// The world of one scene: construction, pending changes, the step, pose write-back and interpolation.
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
#include "engine/core/HierarchyVersion.h"
#include "engine/core/LayerVersion.h"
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
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/PendingMessage.h"
#include "engine/physics/detail/RowSolver.h"

namespace engine {

using detail::Depth;
using detail::FromBt;
using detail::Guarded;
using detail::ToBt;

namespace {

// Bounds of the broadphase grid (objects beyond still collide, less efficiently).
constexpr float kWorldExtent = 1.0e5f;
// The sweep-and-prune broadphase has a fixed number of places; beyond them objects are refused.
constexpr int kMaxObjects = 16000;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

PhysicsWorld::PhysicsWorld(PhysicsSystem& system, int sceneHandle) : system_(system), sceneHandle_(sceneHandle) {
    detail::InstallBulletCallbacks();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    // Sweep and prune: pairs change only when bodies start or stop overlapping, which suits a world
    // of a few moving bodies along a long static track.
    broadphase_ = std::make_unique<bt32BitAxisSweep3>(btVector3(-kWorldExtent, -kWorldExtent, -kWorldExtent),
                                                      btVector3(kWorldExtent, kWorldExtent, kWorldExtent),
                                                      static_cast<unsigned int>(kMaxObjects + 2));
    filter_ = std::make_unique<detail::BroadphaseFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<detail::RowSolver>();
    world_ = std::make_unique<detail::DynamicsWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
    // Gravity, forces and drag are integrated by us before each step (see Integrate).
    world_->setGravity(btVector3(0, 0, 0));
    world_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_restitutionVelocityThreshold = system_.bounceThreshold;
    fixedBody_ = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);
    fixedBody_->setMassProps(0.0f, btVector3(0, 0, 0));
    slots_.push_back(nullptr);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before their world goes; anything left is taken out of Bullet first.
    for (Joint* j : joints_) {
        DestroyJointConstraint(*j);
        j->state().world = nullptr;
    }
    for (Collider* c : colliders_) {
        RemoveOwnObject(*c);
        c->state().world = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        RemoveBodyFromWorld(*rb);
        rb->state().world = nullptr;
    }
    world_.reset();
}

int PhysicsWorld::collisionObjectCount() const {
    return world_->getNumCollisionObjects();
}

bool PhysicsWorld::HasRoom(const std::string& what) {
    if (world_->getNumCollisionObjects() < kMaxObjects) return true;
    if (!fullReported_) {
        Debug::LogError("Physics: the world holds " + std::to_string(kMaxObjects) + " objects already; '" + what +
                        "' and any further ones are left out");
        fullReported_ = true;
    }
    return false;
}
const btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() const {
    return *world_;
}

int PhysicsWorld::constraintCount() const {
    return world_->getNumConstraints();
}
int PhysicsWorld::overlappingPairCount() const {
    return broadphase_->getOverlappingPairCache()->getNumOverlappingPairs();
}
int PhysicsWorld::touchingPairCount() const {
    int n = 0;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i)
        n += dispatcher_->getManifoldByIndexInternal(i)->getNumContacts() > 0 ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Sync

void PhysicsWorld::Sync() {
    // A collider's shape and layer change seldom: its setters and new colliders mark the world, and any
    // object's layer change moves one count, so most steps need not visit every collider here.
    const bool changed = structureDirty_ || attachmentsDirty_ || LayerVersion::Current() != seenLayerVersion_;
    seenLayerVersion_ = LayerVersion::Current();
    structureDirty_ = false;
    if (attachmentsDirty_) ResolveAttachments();
    for (std::size_t i = 0; changed && i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        detail::ColliderState& st = c->state();
        const int layer = c->gameObject()->layer();
        if (layer != st.layer) {
            st.layer = layer;
            if (st.attached && st.body && !st.attachedAsTrigger) {
                st.body->state().filterDirty = true;
            } else if (st.inWorld) {
                RemoveOwnObject(*c);
                AddOwnObject(*c);
            }
        }
        if (st.shapeDirty) EnsureShape(*c);
    }
    if (filtersDirty_) {
        filtersDirty_ = false;
        for (Collider* c : colliders_) {
            if (c->state().inWorld) {
                RemoveOwnObject(*c);
                AddOwnObject(*c);
            }
        }
        for (Rigidbody* rb : bodies_) rb->state().filterDirty = true;
    }
    SyncStaticPoses();
    SyncBodies();
    SyncJoints();
    PlaceBodyTriggers();
}

void PhysicsWorld::SyncForQuery() {
    if (system_.autoSyncTransforms) {
        Sync();
        return;
    }
    // New, removed and reshaped colliders count at once; moved transforms wait for the next step (or
    // Physics::SyncTransforms), which keeps per-step sensor queries cheap on tracks with many props.
    if (!structureDirty_ && !attachmentsDirty_) return;
    structureDirty_ = false;
    if (attachmentsDirty_) ResolveAttachments();
    for (Collider* c : colliders_)
        if (c->state().shapeDirty) EnsureShape(*c);
    for (Rigidbody* rb : bodies_)
        if (rb->state().shapeDirty && rb->state().body) RebuildBody(*rb);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::Integrate(float dt) {
    const btVector3 g = ToBt(system_.gravity);
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (!st.inWorld || !st.body) continue;
        btRigidBody& b = *st.body;
        if (rb->isKinematic()) {
            st.force = st.accel = st.impulse = st.deltaV = Vector3(0.0f);
            st.torque = st.angularAccel = st.angularImpulse = st.deltaW = Vector3(0.0f);
            st.hasPending = false;
            st.stepLinearVelocity = FromBt(b.getLinearVelocity());
            continue;
        }
        if (!b.isActive()) {
            st.stepLinearVelocity = Vector3(0.0f);
            continue;
        }
        const btVector3 v0 = b.getLinearVelocity();
        btVector3 dv(0, 0, 0);
        btVector3 w = b.getAngularVelocity();
        if (rb->useGravity()) dv += g * dt;
        if (st.hasPending) {
            const float invMass = rb->mass() > 0.0f ? 1.0f / rb->mass() : 0.0f;
            dv += (ToBt(st.accel) + ToBt(st.force) * invMass) * dt + ToBt(st.impulse) * invMass + ToBt(st.deltaV);
            const btMatrix3x3& invI = b.getInvInertiaTensorWorld();
            w += invI * (ToBt(st.torque) * dt + ToBt(st.angularImpulse)) + ToBt(st.angularAccel) * dt + ToBt(st.deltaW);
            st.force = st.accel = st.impulse = st.deltaV = Vector3(0.0f);
            st.torque = st.angularAccel = st.angularImpulse = st.deltaW = Vector3(0.0f);
            st.hasPending = false;
        }
        const float keep = std::max(0.0f, 1.0f - rb->drag() * dt);
        w *= std::max(0.0f, 1.0f - rb->angularDrag() * dt);
        const float maxW = rb->maxAngularVelocity();
        const float w2 = w.length2();
        if (w2 > maxW * maxW && w2 > 0.0f) w *= maxW / std::sqrt(w2);
        const btVector3& lin = b.getLinearFactor();
        const btVector3 v = (v0 + dv) * keep * lin;
        // The body keeps what it had (drag applied) and this step's change enters the solver as a force:
        // joint dampers then act on the motion of the last step, as an implicit spring would, instead of
        // reading gravity's pull of this step as a velocity to resist.
        const btVector3 kept = v0 * keep * lin;
        b.setLinearVelocity(kept);
        if (rb->mass() > 0.0f) b.applyCentralForce((v - kept) * (rb->mass() / dt));
        b.setAngularVelocity(w * b.getAngularFactor());
        st.stepLinearVelocity = FromBt(v);
    }
}

void PhysicsWorld::Simulate(float dt) {
    if (stepping_) {
        Debug::LogError("Physics: a step was requested from inside a physics step; ignored");
        return;
    }
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    stepping_ = true;
    lastDt_ = dt;
    Guarded("Physics step", [&] {
        Sync();
        for (Joint* j : joints_) ApplyJointAxes(*j, dt);
        Integrate(dt);
        world_->stepSimulation(dt, 0, dt);
        ++stepCount_;
        WriteBack();
    });
    stepping_ = false;
    Guarded("Physics joints", [&] { BreakJoints(); });
    // The list keeps its messages (and their contact lists' room) from step to step, its first `count`
    // being this step's; a step started from a callback finds it taken and makes its own.
    std::vector<PendingMessage> messages = std::move(messageScratch_);
    std::size_t count = 0;
    Guarded("Physics contacts", [&] { GatherContacts(messages, count); });
    Deliver(messages, count);
    if (messageScratch_.size() < messages.size()) messageScratch_ = std::move(messages);
}

PhysicsWorld::PendingMessage& PhysicsWorld::AddMessage(std::vector<PendingMessage>& list, std::size_t& count) {
    if (count == list.size()) {
        ++count;
        return list.emplace_back();
    }
    PendingMessage& m = list[count++];
    m.kind = PendingMessage::Kind::CollisionEnter;
    m.a = nullptr;
    m.b = nullptr;
    m.bodyA = nullptr;
    m.bodyB = nullptr;
    m.contactsA.clear();
    m.relativeVelocityA = Vector3(0.0f);
    m.impulseA = Vector3(0.0f);
    m.joint = nullptr;
    m.breakForce = 0.0f;
    return m;
}

void PhysicsWorld::WriteBack() {
    // Parents first, in registration order within a depth. The order holds while the bodies and the
    // object tree are the same, and skipping the bodies that write nothing keeps it.
    if (writeOrderBodies_ != bodiesVersion_ || writeOrderTree_ != HierarchyVersion::Current()) {
        writeOrderBodies_ = bodiesVersion_;
        writeOrderTree_ = HierarchyVersion::Current();
        std::vector<std::pair<Rigidbody*, int>> items;
        items.reserve(bodies_.size());
        for (Rigidbody* rb : bodies_) items.emplace_back(rb, Depth(rb->transform()));
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        writeOrder_.clear();
        for (const auto& item : items) writeOrder_.push_back(item.first);
    }
    for (Rigidbody* body : writeOrder_) {
        detail::BodyState& st = body->state();
        if (!st.inWorld || !st.body) continue;
        const bool write = body->isKinematic() ? st.movedThisStep : st.body->isActive();
        st.movedThisStep = false;
        if (!write) continue;
        const btTransform pose = st.body->getWorldTransform() * st.comFrameInverse;
        const Vector3 p = FromBt(pose.getOrigin());
        const Quaternion q = FromBt(pose.getRotation());
        if (body->interpolation() != RigidbodyInterpolation::None) {
            st.previousPosition = st.hasPreviousPose ? st.currentPosition : p;
            st.previousRotation = st.hasPreviousPose ? st.currentRotation : q;
            st.hasPreviousPose = true;
        }
        st.currentPosition = p;
        st.currentRotation = q;
        st.transform->SetPositionAndRotation(p, q);
        // The versions this write leaves: parents are written first, and a later write moves only
        // its own body's subtree, which holds none of this body's colliders (they would be that body's).
        st.seenPoseVersion = st.transform->poseVersion();
        for (Collider* c : st.solids) c->state().seenPoseVersion = c->state().transform->poseVersion();
        for (Collider* c : st.triggers) c->state().seenPoseVersion = c->state().transform->poseVersion();
    }
}

// ---------------------------------------------------------------------------------------------
// Rendering interpolation

void PhysicsWorld::InterpolatePoses(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (rb->interpolation() == RigidbodyInterpolation::None || !st.hasPreviousPose || rb->isKinematic()) continue;
        Transform* t = rb->transform();
        if (t->poseVersion() != st.seenPoseVersion) continue;  // moved by a script since the step
        Vector3 p;
        Quaternion q;
        if (rb->interpolation() == RigidbodyInterpolation::Interpolate) {
            p = glm::mix(st.previousPosition, st.currentPosition, alpha);
            q = glm::slerp(st.previousRotation, st.currentRotation, alpha);
        } else {
            p = st.currentPosition + (st.currentPosition - st.previousPosition) * alpha;
            q = glm::slerp(st.previousRotation, st.currentRotation, 1.0f + alpha);
        }
        t->SetPositionAndRotation(p, q);
        st.interpolatedPoseVersion = t->poseVersion();
    }
}

void PhysicsWorld::RestorePoses() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (st.interpolatedPoseVersion == 0) continue;
        Transform* t = rb->transform();
        if (t->poseVersion() == st.interpolatedPoseVersion) {
            t->SetPositionAndRotation(st.currentPosition, st.currentRotation);
            st.seenPoseVersion = t->poseVersion();
            for (Collider* c : st.solids) c->state().seenPoseVersion = c->transform()->poseVersion();
            for (Collider* c : st.triggers) c->state().seenPoseVersion = c->transform()->poseVersion();
        }
        st.interpolatedPoseVersion = 0;
    }
}

}  // namespace engine
