#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/CollisionRules.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/JointAxisSetup.h"
#include "engine/physics/detail/JointState.h"
#include "engine/physics/detail/RowSolver.h"

namespace engine {

using detail::FromBt;
using detail::MakeBt;
using detail::ToBt;

namespace {

// Below this tangential speed at a contact the static friction applies, above it the dynamic one.
constexpr float kStickSpeed = 0.05f;
// Rays are finite in Bullet; an "infinite" ray is this long.
constexpr float kLongestRay = 1.0e4f;
// Bounds of the broadphase grid (objects beyond still collide, less efficiently).
constexpr float kWorldExtent = 1.0e5f;
// The sweep-and-prune broadphase has a fixed number of places; beyond them objects are refused.
constexpr int kMaxObjects = 16000;

const detail::ObjectTag* TagOf(const btCollisionObject* o) {
    return static_cast<const detail::ObjectTag*>(o->getUserPointer());
}

btTransform PoseOf(const Transform* t) {
    return MakeBt(t->position(), t->rotation());
}

btTransform ShapeWorldPose(const Collider& c) {
    const Transform* t = c.transform();
    return MakeBt(t->TransformPoint(c.shapeCenter()), t->rotation());
}

Vector3 AbsScale(const Transform* t) {
    return glm::abs(t->lossyScale());
}

bool SameScale(const Vector3& a, const Vector3& b) {
    const Vector3 d = glm::abs(a - b);
    return d.x <= 1e-6f * (1.0f + std::abs(a.x)) && d.y <= 1e-6f * (1.0f + std::abs(a.y)) &&
           d.z <= 1e-6f * (1.0f + std::abs(a.z));
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

int LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
}

template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

// The mass (or moment about the axis) that a joint spring between two bodies moves: the lighter side.
float EffectiveMass(const btRigidBody& a, const btRigidBody& b, bool angular, const btVector3& axis) {
    auto side = [&](const btRigidBody& r) -> float {
        if (angular) {
            const float inv = axis.dot(r.getInvInertiaTensorWorld() * axis);
            return inv > 0.0f ? 1.0f / inv : Mathf::Infinity;
        }
        return r.getInvMass() > 0.0f ? 1.0f / r.getInvMass() : Mathf::Infinity;
    };
    return std::min(side(a), side(b));
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

struct PhysicsWorld::PendingMessage {
    enum class Kind {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        JointBreak
    };
    Kind kind = Kind::CollisionEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    std::vector<ContactPoint> contactsA;  // as seen by a (normals toward a)
    Vector3 relativeVelocityA{0.0f};      // velocity of b relative to a
    Vector3 impulseA{0.0f};               // impulse on a
    Ref<Joint> joint;
    float breakForce = 0.0f;
};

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
// Registration

void PhysicsWorld::AddBody(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    st.world = this;
    st.tag = detail::ObjectTag{&rb, nullptr, false};
    st.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo ci(rb.mass(), nullptr, st.compound.get(), btVector3(1, 1, 1));
    ci.m_linearDamping = 0.0f;
    ci.m_angularDamping = 0.0f;
    ci.m_friction = PhysicMaterial::kDefaultFriction;
    st.body = std::make_unique<btRigidBody>(ci);
    st.body->setUserPointer(&st.tag);
    st.body->setFlags(st.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    st.body->setWorldTransform(PoseOf(rb.transform()));
    st.body->setInterpolationWorldTransform(st.body->getWorldTransform());
    st.body->setLinearVelocity(ToBt(rb.velocity_));
    st.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    st.comFrame = btTransform::getIdentity();
    st.shapeDirty = true;
    st.filterDirty = true;
    st.inWorld = false;
    st.seenPoseVersion = rb.transform()->poseVersion();
    st.hasPreviousPose = false;
    bodies_.push_back(&rb);
    attachmentsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    for (Joint* j : joints_) {
        detail::JointState& js = j->state();
        if (js.body == &rb || js.connected == &rb) {
            DestroyJointConstraint(*j);
            js.rebuild = true;
        }
    }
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
    RemoveBodyFromWorld(rb);
    rb.velocity_ = Vector3(0.0f);
    rb.angularVelocity_ = Vector3(0.0f);
    st.solids.clear();
    st.triggers.clear();
    st.body.reset();
    st.compound.reset();
    st.world = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    attachmentsDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider& c) {
    detail::ColliderState& st = c.state();
    st.world = this;
    st.serial = nextSerial_++;
    if (nextSerial_ == 0) nextSerial_ = 1;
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
    attachmentsDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    detail::ColliderState& st = c.state();
    Detach(c);
    if (st.slot > 0 && static_cast<std::size_t>(st.slot) < slots_.size()) {
        slots_[static_cast<std::size_t>(st.slot)] = nullptr;
        freeSlots_.push_back(st.slot);
    }
    st.slot = 0;
    st.object.reset();
    st.shape.reset();
    st.mesh.reset();
    st.world = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

void PhysicsWorld::AddJoint(Joint& j) {
    detail::JointState& js = j.state();
    js.world = this;
    js.rebuild = true;
    joints_.push_back(&j);
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    DestroyJointConstraint(j);
    j.state().world = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

// ---------------------------------------------------------------------------------------------
// Attachments and shapes

Rigidbody* PhysicsWorld::FindBodyFor(Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->state().world == this) return rb;
    }
    return nullptr;
}

void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty_ = false;
    for (Collider* c : colliders_) {
        detail::ColliderState& st = c->state();
        Rigidbody* want = FindBodyFor(*c);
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
    st.attached = true;
    st.attachedAsTrigger = c.isTrigger();
    st.body = body;
    st.tag = detail::ObjectTag{body, &c, c.isTrigger()};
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
    if (!st.shapeDirty && !st.shape && SameScale(scale, st.builtScale)) return;
    std::unique_ptr<btCollisionShape> fresh;
    try {
        fresh = c.BuildShape(scale);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Collider shape");
    }
    if (fresh) fresh->setUserPointer(&c);
    const bool inBody = st.attached && st.body && !st.attachedAsTrigger;
    if (inBody) UnhookSolid(*st.body, c);
    const bool hadObject = st.inWorld;
    RemoveOwnObject(c);
    st.shape = std::move(fresh);
    st.builtScale = scale;
    st.shapeDirty = false;
    st.volume = st.shape ? c.Volume(scale) : 0.0f;
    if (st.object) st.object->setCollisionShape(st.shape.get());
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
    if (!st.shape || st.inWorld) return;
    if (!st.object) st.object = std::make_unique<btCollisionObject>();
    btCollisionObject& obj = *st.object;
    obj.setCollisionShape(st.shape.get());
    obj.setUserPointer(&st.tag);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) {
        // Triggers are kinematic so that they also meet static colliders; they never push anything.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
        obj.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj.setCollisionFlags(flags);
    obj.setFriction(PhysicMaterial::kDefaultFriction);
    const btTransform world = ShapeWorldPose(c);
    obj.setWorldTransform(world);
    obj.setInterpolationWorldTransform(world);
    if (st.body) st.relPose = PoseOf(st.body->transform()).inverse() * world;
    st.layer = c.gameObject()->layer();
    if (!HasRoom(c.name())) return;
    world_->addCollisionObject(&obj, LayerBit(st.layer), static_cast<int>(system_.LayerMaskOf(st.layer)));
    st.inWorld = true;
    st.seenPoseVersion = c.transform()->poseVersion();
}

void PhysicsWorld::RemoveOwnObject(Collider& c) {
    detail::ColliderState& st = c.state();
    if (!st.inWorld) return;
    world_->removeCollisionObject(st.object.get());
    st.inWorld = false;
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBodyToWorld(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (st.inWorld || !st.body) return;
    int group = 0;
    int mask = 0;
    for (const Collider* c : st.solids) {
        const int layer = c->gameObject()->layer();
        group |= LayerBit(layer);
        mask |= static_cast<int>(system_.LayerMaskOf(layer));
    }
    st.group = group;
    st.mask = mask;
    st.filterDirty = false;
    if (!rb.detectCollisions()) {
        group = 0;
        mask = 0;
    }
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

void PhysicsWorld::UpdateBodyFilter(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    st.filterDirty = false;
    if (!st.inWorld) return;
    RemoveBodyFromWorld(rb);
    AddBodyToWorld(rb);
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    st.shapeDirty = false;
    RemoveBodyFromWorld(rb);

    const btTransform bodyPose = PoseOf(rb.transform());
    const btTransform toBody = bodyPose.inverse();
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
        children.push_back(Child{c, cs.relPose, cs.volume});
        totalVolume += cs.volume;
    }

    // Mass distribution by volume: centre of mass, then the inertia tensor about it, diagonalised.
    btVector3 com(0, 0, 0);
    btMatrix3x3 principalAxes = btMatrix3x3::getIdentity();
    btVector3 unitInertia(1, 1, 1);
    st.hasColliderVolume = totalVolume > 0.0f;
    if (st.hasColliderVolume) {
        for (Child& ch : children) {
            ch.mass = ch.mass / totalVolume;  // fractions of a unit mass
            com += ch.rel.getOrigin() * ch.mass;
        }
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (const Child& ch : children) {
            if (ch.mass <= 0.0f) continue;
            btVector3 local(0, 0, 0);
            ch.c->state().shape->calculateLocalInertia(ch.mass, local);
            const btMatrix3x3& r = ch.rel.getBasis();
            btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
            tensor = tensor + r * diag * r.transpose();
            const btVector3 d = ch.rel.getOrigin() - com;
            const btScalar d2 = d.length2();
            btMatrix3x3 shift(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), d2 - d.y() * d.y(),
                              -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), d2 - d.z() * d.z());
            tensor = tensor + shift * ch.mass;
        }
        if (children.size() == 1) {
            // One collider: its own frame is principal, which lets the body use the shape directly.
            principalAxes = children.front().rel.getBasis();
            children.front().c->state().shape->calculateLocalInertia(1.0f, unitInertia);
        } else {
            tensor.diagonalize(principalAxes, btScalar(1e-6), 24);
            unitInertia = btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        }
        const btScalar largest = std::max({unitInertia.x(), unitInertia.y(), unitInertia.z(), btScalar(1e-6)});
        for (int i = 0; i < 3; ++i) unitInertia[i] = std::max(unitInertia[i], largest * btScalar(1e-3));
    }
    if (rb.hasCustomCenterOfMass()) com = ToBt(rb.customCenterOfMass());
    st.unitInertia = unitInertia;
    st.comFrame = btTransform(principalAxes, com);
    if (!SameTransform(oldCom, st.comFrame)) ++st.comVersion;

    // A single convex collider sitting on the centre of mass is the body's shape itself (cheaper pairs);
    // anything else goes into a compound.
    const bool direct = children.size() == 1 && st.hasColliderVolume && !rb.hasCustomCenterOfMass() &&
                        children.front().c->state().shape->isConvex();
    auto compound = std::make_unique<btCompoundShape>(true, direct ? 0 : static_cast<int>(children.size()));
    if (direct) {
        st.body->setCollisionShape(children.front().c->state().shape.get());
        st.tag.collider = children.front().c;
    } else {
        const btTransform fromCom = st.comFrame.inverse();
        for (const Child& ch : children) compound->addChildShape(fromCom * ch.rel, ch.c->state().shape.get());
        st.body->setCollisionShape(compound.get());
        st.tag.collider = nullptr;
    }
    st.compound = std::move(compound);

    // Keep the motion: the new centre of mass moves with the old one's velocity field.
    const btTransform bodyWorld = bodyPose * st.comFrame;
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
    if (attachmentsDirty_) ResolveAttachments();
    if (rb.state().shapeDirty) RebuildBody(rb);
}

void PhysicsWorld::OnBodyPropertiesChanged(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (!st.body) return;
    const bool inWorld = st.inWorld;
    if (inWorld) RemoveBodyFromWorld(rb);
    rb.ApplyPhysicalProperties();
    if (inWorld) AddBodyToWorld(rb);
}

void PhysicsWorld::TeleportToTransform(Rigidbody& rb) {
    detail::BodyState& st = rb.state();
    if (!st.body) return;
    const btTransform t = PoseOf(rb.transform()) * st.comFrame;
    st.body->setWorldTransform(t);
    st.body->setInterpolationWorldTransform(t);
    if (st.inWorld) {
        world_->updateSingleAabb(st.body.get());
        if (!rb.isKinematic()) st.body->activate(true);
    }
    st.seenPoseVersion = rb.transform()->poseVersion();
    st.hasPreviousPose = false;
    for (Collider* c : st.solids) c->state().seenPoseVersion = c->transform()->poseVersion();
}

// ---------------------------------------------------------------------------------------------
// Sync

void PhysicsWorld::Sync() {
    structureDirty_ = false;
    if (attachmentsDirty_) ResolveAttachments();
    for (Collider* c : colliders_) {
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

void PhysicsWorld::SyncStaticPoses() {
    for (Collider* c : colliders_) {
        detail::ColliderState& st = c->state();
        if (!st.inWorld || st.body) continue;
        const Transform* t = c->transform();
        if (t->poseVersion() == st.seenPoseVersion) continue;
        st.seenPoseVersion = t->poseVersion();
        if (!SameScale(AbsScale(t), st.builtScale)) {
            EnsureShape(*c);  // re-adds the object at its new pose
            continue;
        }
        const btTransform world = ShapeWorldPose(*c);
        st.object->setWorldTransform(world);
        st.object->setInterpolationWorldTransform(world);
        world_->updateSingleAabb(st.object.get());
    }
}

void PhysicsWorld::SyncBodies() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (!st.body) continue;
        const Transform* t = rb->transform();
        const std::uint64_t version = t->poseVersion();
        const bool moved = version != st.seenPoseVersion && version != st.interpolatedPoseVersion;

        // Colliders below the body's object that moved relative to it (or were rescaled).
        if (!st.shapeDirty) {
            for (Collider* c : st.solids) {
                detail::ColliderState& cs = c->state();
                const std::uint64_t cv = c->transform()->poseVersion();
                if (cv == cs.seenPoseVersion) continue;
                cs.seenPoseVersion = cv;
                if (!SameScale(AbsScale(c->transform()), cs.builtScale)) {
                    EnsureShape(*c);
                    st.shapeDirty = true;
                    continue;
                }
                if (c->gameObject() == rb->gameObject() && c->shapeCenter() == Vector3(0.0f)) continue;
                const btTransform rel = PoseOf(t).inverse() * ShapeWorldPose(*c);
                if (!SameTransform(rel, cs.relPose)) st.shapeDirty = true;
            }
            for (Collider* c : st.triggers) {
                detail::ColliderState& cs = c->state();
                const std::uint64_t cv = c->transform()->poseVersion();
                if (cv == cs.seenPoseVersion) continue;
                cs.seenPoseVersion = cv;
                if (!SameScale(AbsScale(c->transform()), cs.builtScale)) {
                    EnsureShape(*c);
                    continue;
                }
                cs.relPose = PoseOf(t).inverse() * ShapeWorldPose(*c);
            }
        }
        if (st.shapeDirty) {
            RebuildBody(*rb);
        } else if (moved) {
            TeleportToTransform(*rb);
        }
        if (st.filterDirty) UpdateBodyFilter(*rb);

        if (st.movePositionPending || st.moveRotationPending) {
            const btTransform current = st.body->getWorldTransform() * st.comFrame.inverse();
            const btVector3 p = st.movePositionPending ? ToBt(st.movePosition) : current.getOrigin();
            const btQuaternion q = st.moveRotationPending ? ToBt(st.moveRotation) : current.getRotation();
            const btTransform target = btTransform(q, p) * st.comFrame;
            st.body->setWorldTransform(target);
            if (!rb->isKinematic()) {
                st.body->setInterpolationWorldTransform(target);
                st.body->activate(true);
            }
            st.movePositionPending = false;
            st.moveRotationPending = false;
            st.movedThisStep = true;
        }
    }
}

void PhysicsWorld::PlaceBodyTriggers() {
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (st.triggers.empty() || !st.body) continue;
        const btTransform pose = st.body->getWorldTransform() * st.comFrame.inverse();
        for (Collider* c : st.triggers) {
            detail::ColliderState& cs = c->state();
            if (!cs.inWorld) continue;
            const btTransform w = pose * cs.relPose;
            cs.object->setWorldTransform(w);
            cs.object->setInterpolationWorldTransform(w);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::DestroyJointConstraint(Joint& j) {
    detail::JointState& js = j.state();
    if (js.constraint) {
        world_->removeConstraint(js.constraint.get());
        js.constraint.reset();
    }
    js.body = nullptr;
    js.connected = nullptr;
}

void PhysicsWorld::BuildJoint(Joint& j) {
    detail::JointState& js = j.state();
    Rigidbody* own = j.gameObject()->GetComponent<Rigidbody>();
    if (!own || own->state().world != this || !own->state().inWorld) return;  // tried again next step
    Rigidbody* conn = j.connectedBody();
    if (conn == own) {
        Debug::LogError("Joint on '" + j.name() + "' is connected to its own body; it holds to the world instead");
        conn = nullptr;
    }
    if (conn && (conn->state().world != this || !conn->state().inWorld)) return;

    const Transform* t = j.transform();
    const btTransform ownPose = PoseOf(own->transform());
    const Vector3 anchorWorld = t->TransformPoint(j.anchor());

    // Joint axes in the body's frame: x along axis, y the orthogonalised secondary axis, z = x cross y.
    btVector3 x = ToBt(j.axis());
    if (x.length2() < 1e-12f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = ToBt(j.secondaryAxisLocal());
    y -= x * x.dot(y);
    if (y.length2() < 1e-10f) {
        btVector3 alt = std::abs(x.x()) < 0.9f ? btVector3(1, 0, 0) : btVector3(0, 1, 0);
        y = alt - x * x.dot(alt);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    const btMatrix3x3 axes(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    // The anchor in the body's frame (scale applies to the anchor, not to the body's frame).
    const btTransform frameInBody(axes, ownPose.inverse() * ToBt(anchorWorld));
    const btTransform frameWorld = ownPose * frameInBody;

    btTransform frameInConnected;
    if (conn) {
        const btTransform connPose = PoseOf(conn->transform());
        btVector3 pB = frameWorld.getOrigin();
        if (j.autoConfigureConnectedAnchor()) {
            j.connectedAnchor_ = conn->transform()->InverseTransformPoint(anchorWorld);
        } else {
            pB = ToBt(conn->transform()->TransformPoint(j.connectedAnchor()));
        }
        frameInConnected = connPose.inverse() * btTransform(frameWorld.getBasis(), pB);
    } else {
        btVector3 pB = frameWorld.getOrigin();
        if (j.autoConfigureConnectedAnchor()) {
            j.connectedAnchor_ = anchorWorld;
        } else {
            pB = ToBt(j.connectedAnchor());
        }
        frameInConnected = btTransform(frameWorld.getBasis(), pB);
    }
    js.frameInBody = frameInBody;
    js.frameInConnected = frameInConnected;

    btRigidBody& bodyA = *own->state().body;
    btRigidBody& bodyB = conn ? *conn->state().body : *fixedBody_;
    const btTransform fa = own->state().comFrame.inverse() * frameInBody;
    const btTransform fb = conn ? conn->state().comFrame.inverse() * frameInConnected : frameInConnected;
    js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, fa, fb, RO_XYZ);
    js.feedback = btJointFeedback();
    js.constraint->setJointFeedback(&js.feedback);
    js.constraint->enableFeedback(true);
    world_->addConstraint(js.constraint.get(), !j.enableCollision());
    if (!j.enableCollision() && conn && bodyA.getBroadphaseHandle()) {
        // Drop contacts the two bodies may already have; new ones are filtered by the joint.
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(bodyA.getBroadphaseHandle(), dispatcher_.get());
    }
    js.body = own;
    js.connected = conn;
    js.connectedWasSet = conn != nullptr;
    js.bodyComVersion = own->state().comVersion;
    js.connectedComVersion = conn ? conn->state().comVersion : 0;
    js.rebuild = false;
    js.appliedValid = false;
    ApplyJointAxes(j, lastDt_);
}

void PhysicsWorld::SyncJoints() {
    for (Joint* j : joints_) {
        detail::JointState& js = j->state();
        if (js.broken) continue;
        if (js.rebuild) {
            DestroyJointConstraint(*j);
            BuildJoint(*j);
            continue;
        }
        if (!js.constraint) continue;
        const bool comA = js.body->state().comVersion != js.bodyComVersion;
        const bool comB = js.connected && js.connected->state().comVersion != js.connectedComVersion;
        if (comA || comB) {
            const btTransform fa = js.body->state().comFrame.inverse() * js.frameInBody;
            const btTransform fb =
                js.connected ? js.connected->state().comFrame.inverse() * js.frameInConnected : js.frameInConnected;
            js.constraint->setFrames(fa, fb);
            js.bodyComVersion = js.body->state().comVersion;
            if (js.connected) js.connectedComVersion = js.connected->state().comVersion;
        }
    }
}

void PhysicsWorld::ApplyJointAxes(Joint& j, float dt) {
    detail::JointState& js = j.state();
    btGeneric6DofSpring2Constraint* c = js.constraint.get();
    if (!c) return;
    using Mode = detail::JointAxisSetup::Mode;
    detail::JointAxisSetup axes[6];
    j.DescribeAxes(axes);
    // The current position and speed of an axis matter only to soft limits, capped drives and pure
    // dampers; most steps need no pose at all.
    bool needPose = false;
    for (const detail::JointAxisSetup& ax : axes) {
        if (ax.mode == Mode::Limited && ax.limitSpring > 0.0f) needPose = true;
        if (ax.drive && ax.mode != Mode::Locked &&
            (ax.driveMaxForce < std::numeric_limits<float>::max() || ax.driveSpring <= 0.0f))
            needPose = true;
    }
    if (needPose) c->calculateTransforms();
    const btRigidBody& a = c->getRigidBodyA();
    const btRigidBody& b = c->getRigidBodyB();
    const btTransform& fa = c->getCalculatedTransformA();
    const btTransform& fb = c->getCalculatedTransformB();
    const bool fresh = !js.appliedValid;
    js.appliedValid = true;
    for (int i = 0; i < 6; ++i) {
        const detail::JointAxisSetup& ax = axes[i];
        detail::JointState::AppliedAxis& done = js.applied[i];
        const bool angular = i >= 3;
        float pos = 0.0f;
        float vel = 0.0f;
        if (needPose) {
            pos = angular ? c->getAngle(i - 3) : c->getRelativePivotPosition(i);
            if (angular) {
                vel = (b.getAngularVelocity() - a.getAngularVelocity()).dot(c->getAxis(i - 3));
            } else {
                const btVector3 dir = fa.getBasis().getColumn(i);
                const btVector3 va = a.getVelocityInLocalPoint(fa.getOrigin() - a.getCenterOfMassPosition());
                const btVector3 vb = b.getVelocityInLocalPoint(fb.getOrigin() - b.getCenterOfMassPosition());
                vel = (vb - va).dot(dir);
            }
        }
        const bool soft = ax.mode == Mode::Limited && ax.limitSpring > 0.0f;
        float lo = 0.0f;
        float hi = 0.0f;
        switch (ax.mode) {
            case Mode::Locked:
                break;
            case Mode::Free:
                lo = 1.0f;
                hi = -1.0f;
                break;  // lower above upper: free
            case Mode::Limited:
                if (soft) {
                    lo = 1.0f;
                    hi = -1.0f;
                } else {
                    lo = std::min(ax.lo, ax.hi);
                    hi = std::max(ax.lo, ax.hi);
                }
                break;
        }
        if (fresh || lo != done.lo || hi != done.hi) {
            c->setLimit(i, lo, hi);
            done.lo = lo;
            done.hi = hi;
        }
        const float bounce = ax.mode == Mode::Limited && !soft ? ax.bounce : 0.0f;
        if (fresh || bounce != done.bounce) {
            c->setBounce(i, bounce);
            done.bounce = bounce;
        }
        // Springs add up: a soft limit past its bound and a drive become one spring with the combined
        // stiffness, damping and equilibrium.
        float k = 0.0f;
        float d = 0.0f;
        float kx = 0.0f;
        if (soft && (pos > ax.hi || pos < ax.lo)) {
            const float bound = pos > ax.hi ? ax.hi : ax.lo;
            k += ax.limitSpring;
            d += ax.limitDamper;
            kx += ax.limitSpring * bound;
        }
        if (ax.drive && ax.mode != Mode::Locked) {
            float ks = std::max(0.0f, ax.driveSpring);
            float kd = std::max(0.0f, ax.driveDamper);
            const float target = ax.driveTarget + (ks > 0.0f ? kd * ax.driveTargetVelocity / ks : 0.0f);
            if (needPose) {
                const float f = std::abs(ks * (target - pos) - kd * vel);
                if (ax.driveMaxForce >= 0.0f && f > ax.driveMaxForce && f > 0.0f) {
                    const float scale = ax.driveMaxForce / f;
                    ks *= scale;
                    kd *= scale;
                }
            }
            k += ks;
            d += kd;
            kx += ks * target;
        }
        const bool spring = k > 0.0f || d > 0.0f;
        if (spring) {
            const float equilibrium = k > 0.0f ? kx / k : pos;
            // The spring acts explicitly, so it is kept within what a step can follow: a natural frequency
            // of at most one radian per step and damping that cannot reverse the motion in one step.
            // Bullet's own limits (a quarter of that) would soften ordinary suspension springs.
            const float m = EffectiveMass(a, b, angular, angular ? c->getAxis(i - 3) : fa.getBasis().getColumn(i));
            if (m > 0.0f && std::isfinite(m) && dt > 0.0f) {
                k = std::min(k, m / (dt * dt));
                d = std::min(d, m / dt);
            }
            if (fresh || !done.spring) c->enableSpring(i, true);
            if (fresh || !done.spring || k != done.k) c->setStiffness(i, k, false);
            if (fresh || !done.spring || d != done.d) c->setDamping(i, d, false);
            if (fresh || !done.spring || equilibrium != done.equilibrium) c->setEquilibriumPoint(i, equilibrium);
            done.k = k;
            done.d = d;
            done.equilibrium = equilibrium;
        } else if (fresh || done.spring) {
            c->enableSpring(i, false);
        }
        done.spring = spring;
        if (fresh || ax.motor != done.motor) c->enableMotor(i, ax.motor);
        if (ax.motor &&
            (fresh || !done.motor || ax.motorVelocity != done.motorVelocity || ax.motorForce != done.motorForce)) {
            // Bullet's rotational motor turns the first body relative to the second; our angles run the
            // other way (the connected frame seen from this one).
            c->setTargetVelocity(i, angular ? -ax.motorVelocity : ax.motorVelocity);
            c->setMaxMotorForce(i, std::max(0.0f, ax.motorForce));
            done.motorVelocity = ax.motorVelocity;
            done.motorForce = ax.motorForce;
        }
        done.motor = ax.motor;
    }
}

void PhysicsWorld::BreakJoints() {
    std::vector<PendingMessage> messages;
    for (Joint* j : joints_) {
        detail::JointState& js = j->state();
        if (!js.constraint || js.broken) continue;
        const btVector3 f = js.feedback.m_appliedForceBodyA;
        btVector3 torque = js.feedback.m_appliedTorqueBodyA;
        // Torque about the anchor rather than about the centre of mass.
        const btRigidBody& a = js.constraint->getRigidBodyA();
        const btVector3 anchor = js.constraint->getCalculatedTransformA().getOrigin();
        torque -= (anchor - a.getCenterOfMassPosition()).cross(f);
        js.force = FromBt(f);
        js.torque = FromBt(torque);
        const float bf = j->breakForce();
        const float bt = j->breakTorque();
        const float fm = f.length();
        const float tm = torque.length();
        if (!(bf <= 0.0f || bt <= 0.0f || fm > bf || tm > bt)) continue;
        DestroyJointConstraint(*j);
        js.broken = true;
        PendingMessage m;
        m.kind = PendingMessage::Kind::JointBreak;
        m.joint = j;
        m.breakForce = fm;
        messages.push_back(std::move(m));
    }
    Deliver(messages);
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

void PhysicsWorld::BeforeSolve(btContactSolverInfo& info) {
    info.m_restitutionVelocityThreshold = system_.bounceThreshold;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        const btRigidBody* b0 = btRigidBody::upcast(o0);
        const btRigidBody* b1 = btRigidBody::upcast(o1);
        float cap = Mathf::Infinity;
        const detail::ObjectTag* t0 = TagOf(o0);
        const detail::ObjectTag* t1 = TagOf(o1);
        if (t0 && t0->body && !t0->body->isKinematic()) cap = std::min(cap, t0->body->maxDepenetrationVelocity());
        if (t1 && t1->body && !t1->body->isKinematic()) cap = std::min(cap, t1->body->maxDepenetrationVelocity());
        float depthLimit = Mathf::Infinity;
        if (std::isfinite(cap)) {
            depthLimit = cap * info.m_timeStep / info.m_erp;
            if (info.m_splitImpulse && depthLimit > -info.m_splitImpulsePenetrationThreshold)
                depthLimit = std::max(-info.m_splitImpulsePenetrationThreshold, cap * info.m_timeStep / info.m_erp2);
        }
        for (int k = 0; k < count; ++k) {
            btManifoldPoint& p = m->getContactPoint(k);
            const Collider* c0 = ColliderOfPoint(o0, p.m_partId0, p.m_index0);
            const Collider* c1 = ColliderOfPoint(o1, p.m_partId1, p.m_index1);
            const PhysicMaterial* m0 = c0 ? c0->sharedMaterial() : nullptr;
            const PhysicMaterial* m1 = c1 ? c1->sharedMaterial() : nullptr;
            const PhysicMaterialCombine fr0 = m0 ? m0->frictionCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine fr1 = m1 ? m1->frictionCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine bo0 = m0 ? m0->bounceCombine() : PhysicMaterialCombine::Average;
            const PhysicMaterialCombine bo1 = m1 ? m1->bounceCombine() : PhysicMaterialCombine::Average;
            btVector3 va(0, 0, 0);
            btVector3 vb(0, 0, 0);
            if (b0) va = b0->getVelocityInLocalPoint(p.getPositionWorldOnA() - b0->getCenterOfMassPosition());
            if (b1) vb = b1->getVelocityInLocalPoint(p.getPositionWorldOnB() - b1->getCenterOfMassPosition());
            btVector3 rel = va - vb;
            rel -= p.m_normalWorldOnB * rel.dot(p.m_normalWorldOnB);
            const bool sticking = rel.length2() < kStickSpeed * kStickSpeed;
            const float f0 =
                m0 ? (sticking ? m0->staticFriction() : m0->dynamicFriction()) : PhysicMaterial::kDefaultFriction;
            const float f1 =
                m1 ? (sticking ? m1->staticFriction() : m1->dynamicFriction()) : PhysicMaterial::kDefaultFriction;
            p.m_combinedFriction = PhysicMaterial::Combine(f0, fr0, f1, fr1);
            p.m_combinedRestitution =
                PhysicMaterial::Combine(m0 ? m0->bounciness() : PhysicMaterial::kDefaultBounciness, bo0,
                                        m1 ? m1->bounciness() : PhysicMaterial::kDefaultBounciness, bo1);
            p.m_combinedRollingFriction = 0.0f;
            p.m_combinedSpinningFriction = 0.0f;
            if (p.m_distance1 < -depthLimit) p.m_distance1 = -depthLimit;
        }
    }
}

Collider* PhysicsWorld::ColliderOfPoint(const btCollisionObject* obj, int slot, int serial) const {
    const detail::ObjectTag* tag = TagOf(obj);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    if (slot > 0 && static_cast<std::size_t>(slot) < slots_.size()) {
        Collider* c = slots_[static_cast<std::size_t>(slot)];
        if (c && static_cast<int>(c->state().serial) == serial) return c;
    }
    if (tag->body && !tag->body->state().solids.empty()) return tag->body->state().solids.front();
    return nullptr;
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
    std::vector<PendingMessage> messages;
    Guarded("Physics contacts", [&] { GatherContacts(messages); });
    Deliver(messages);
}

void PhysicsWorld::WriteBack() {
    struct Item {
        Rigidbody* rb;
        int depth;
    };
    std::vector<Item> items;
    items.reserve(bodies_.size());
    for (Rigidbody* rb : bodies_) {
        detail::BodyState& st = rb->state();
        if (!st.inWorld || !st.body) continue;
        const bool write = rb->isKinematic() ? st.movedThisStep : st.body->isActive();
        st.movedThisStep = false;
        if (write) items.push_back(Item{rb, Depth(rb->transform())});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.depth < y.depth; });
    for (const Item& it : items) {
        detail::BodyState& st = it.rb->state();
        const btTransform pose = st.body->getWorldTransform() * st.comFrame.inverse();
        const Vector3 p = FromBt(pose.getOrigin());
        const Quaternion q = FromBt(pose.getRotation());
        if (it.rb->interpolation() != RigidbodyInterpolation::None) {
            st.previousPosition = st.hasPreviousPose ? st.currentPosition : p;
            st.previousRotation = st.hasPreviousPose ? st.currentRotation : q;
            st.hasPreviousPose = true;
        }
        st.currentPosition = p;
        st.currentRotation = q;
        it.rb->transform()->SetPositionAndRotation(p, q);
    }
    // Versions after every write: a parent's write moves its children too.
    for (const Item& it : items) {
        detail::BodyState& st = it.rb->state();
        st.seenPoseVersion = it.rb->transform()->poseVersion();
        for (Collider* c : st.solids) c->state().seenPoseVersion = c->transform()->poseVersion();
        for (Collider* c : st.triggers) c->state().seenPoseVersion = c->transform()->poseVersion();
    }
}

// ---------------------------------------------------------------------------------------------
// Contact and trigger messages

void PhysicsWorld::GatherContacts(std::vector<PendingMessage>& out) {
    const int n = dispatcher_->getNumManifolds();
    std::unordered_map<std::uint64_t, std::size_t> messageOfPair;
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const detail::ObjectTag* t0 = TagOf(o0);
        const detail::ObjectTag* t1 = TagOf(o1);
        if (!t0 || !t1) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* c0 = ColliderOfPoint(o0, first.m_partId0, first.m_index0);
        Collider* c1 = ColliderOfPoint(o1, first.m_partId1, first.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const float offset = std::max(c0->contactOffset(), c1->contactOffset());
        bool touching = false;
        for (int k = 0; k < count && !touching; ++k) touching = m->getContactPoint(k).getDistance() < offset;
        if (!touching) continue;
        const bool trigger = t0->trigger || t1->trigger;
        const bool asleep = !o0->isActive() && !o1->isActive();

        const std::uint64_t key = PairKey(c0->state().serial, c1->state().serial);
        auto [it, inserted] = pairs_.try_emplace(key);
        PairState& ps = it->second;
        const bool again = !inserted && ps.lastStep == stepCount_;  // a second manifold of the same pair
        const bool entering = inserted;
        if (inserted) {
            ps.a = c0;
            ps.b = c1;
            ps.trigger = trigger;
            pairOrder_.push_back(key);
        }
        ps.lastStep = stepCount_;
        if (asleep && !entering) continue;  // sleeping pairs stay in contact without messages

        // Contacts as seen by c0: Bullet's normal on body 1 points toward body 0.
        std::vector<ContactPoint> contacts;
        Vector3 impulse(0.0f);
        if (!trigger) {
            contacts.reserve(static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                if (p.getDistance() >= offset) continue;
                const Vector3 normal = FromBt(p.m_normalWorldOnB);
                const Vector3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                contacts.emplace_back(point, normal, p.getDistance(), p.getAppliedImpulse(), c0, c1);
                impulse += normal * p.getAppliedImpulse();
            }
        }
        if (again) {
            auto found = messageOfPair.find(key);
            if (found != messageOfPair.end()) {
                PendingMessage& msg = out[found->second];
                const bool flipped = msg.a.Get() != c0;
                for (const ContactPoint& cp : contacts) {
                    const Vector3 nrm = flipped ? -cp.normal() : cp.normal();
                    msg.contactsA.emplace_back(cp.point(), nrm, cp.separation(), glm::length(cp.impulse()), msg.a.Get(),
                                               msg.b.Get());
                }
                msg.impulseA += flipped ? -impulse : impulse;
            }
            continue;
        }
        PendingMessage msg;
        if (trigger) {
            msg.kind = entering ? PendingMessage::Kind::TriggerEnter : PendingMessage::Kind::TriggerStay;
        } else {
            msg.kind = entering ? PendingMessage::Kind::CollisionEnter : PendingMessage::Kind::CollisionStay;
        }
        msg.a = c0;
        msg.b = c1;
        msg.bodyA = c0->state().body;
        msg.bodyB = c1->state().body;
        msg.contactsA = std::move(contacts);
        msg.impulseA = impulse;
        const Vector3 v0 = c0->state().body ? c0->state().body->state().stepLinearVelocity : Vector3(0.0f);
        const Vector3 v1 = c1->state().body ? c1->state().body->state().stepLinearVelocity : Vector3(0.0f);
        msg.relativeVelocityA = v1 - v0;
        messageOfPair[key] = out.size();
        out.push_back(std::move(msg));
    }

    // Pairs not seen this step have separated. Colliders that were disabled or destroyed get no exit.
    std::vector<std::uint64_t> keep;
    keep.reserve(pairOrder_.size());
    for (std::uint64_t key : pairOrder_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        PairState& ps = it->second;
        if (ps.lastStep == stepCount_) {
            keep.push_back(key);
            continue;
        }
        Collider* a = ps.a.Get();
        Collider* b = ps.b.Get();
        if (a && b && a->state().world == this && b->state().world == this && a->state().attached &&
            b->state().attached) {
            PendingMessage msg;
            msg.kind = ps.trigger ? PendingMessage::Kind::TriggerExit : PendingMessage::Kind::CollisionExit;
            msg.a = a;
            msg.b = b;
            msg.bodyA = a->state().body;
            msg.bodyB = b->state().body;
            out.push_back(std::move(msg));
        }
        pairs_.erase(it);
    }
    pairOrder_.swap(keep);
}

void PhysicsWorld::Deliver(std::vector<PendingMessage>& messages) {
    using Kind = PendingMessage::Kind;
    // The behaviours of an object, taken as references so that a callback destroying one is safe.
    auto behavioursOf = [](GameObject* go) {
        std::vector<Ref<MonoBehaviour>> list;
        if (!go) return list;
        for (MonoBehaviour* mb : go->GetComponents<MonoBehaviour>()) list.emplace_back(mb);
        return list;
    };
    // The collider's object, then its body's object when that is another one.
    auto targetsOf = [](Collider* c, Rigidbody* body) {
        std::vector<Ref<GameObject>> gos;
        if (!c) return gos;
        gos.emplace_back(c->gameObject());
        if (body && body->gameObject() != c->gameObject()) gos.emplace_back(body->gameObject());
        return gos;
    };

    for (PendingMessage& m : messages) {
        if (m.kind == Kind::JointBreak) {
            Joint* j = m.joint.Get();
            if (!j) continue;
            for (Ref<MonoBehaviour>& mb : behavioursOf(j->gameObject())) {
                if (MonoBehaviour* b = mb.Get()) Guarded("OnJointBreak", [&] { b->OnJointBreak(m.breakForce); });
            }
            if (Joint* still = m.joint.Get()) Object::Destroy(still);
            continue;
        }
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? m.a : m.b).Get();
            Collider* other = (side == 0 ? m.b : m.a).Get();
            if (!self || !other) continue;
            Rigidbody* selfBody = (side == 0 ? m.bodyA : m.bodyB).Get();
            Rigidbody* otherBody = (side == 0 ? m.bodyB : m.bodyA).Get();
            const bool trigger =
                m.kind == Kind::TriggerEnter || m.kind == Kind::TriggerStay || m.kind == Kind::TriggerExit;
            std::unique_ptr<Collision> record;
            if (!trigger) {
                std::vector<ContactPoint> contacts;
                contacts.reserve(m.contactsA.size());
                for (const ContactPoint& cp : m.contactsA) {
                    const Vector3 nrm = side == 0 ? cp.normal() : -cp.normal();
                    contacts.emplace_back(cp.point(), nrm, cp.separation(), glm::length(cp.impulse()), self, other);
                }
                record = std::make_unique<Collision>(other, otherBody, std::move(contacts),
                                                     side == 0 ? m.relativeVelocityA : -m.relativeVelocityA,
                                                     side == 0 ? m.impulseA : -m.impulseA);
            }
            for (Ref<GameObject>& target : targetsOf(self, selfBody)) {
                GameObject* go = target.Get();
                if (!go) continue;
                for (Ref<MonoBehaviour>& ref : behavioursOf(go)) {
                    MonoBehaviour* b = ref.Get();
                    other = (side == 0 ? m.b : m.a).Get();
                    if (!b || !other) continue;
                    switch (m.kind) {
                        case Kind::CollisionEnter:
                            Guarded("OnCollisionEnter", [&] { b->OnCollisionEnter(*record); });
                            break;
                        case Kind::CollisionStay:
                            Guarded("OnCollisionStay", [&] { b->OnCollisionStay(*record); });
                            break;
                        case Kind::CollisionExit:
                            Guarded("OnCollisionExit", [&] { b->OnCollisionExit(*record); });
                            break;
                        case Kind::TriggerEnter:
                            Guarded("OnTriggerEnter", [&] { b->OnTriggerEnter(*other); });
                            break;
                        case Kind::TriggerStay:
                            Guarded("OnTriggerStay", [&] { b->OnTriggerStay(*other); });
                            break;
                        case Kind::TriggerExit:
                            Guarded("OnTriggerExit", [&] { b->OnTriggerExit(*other); });
                            break;
                        case Kind::JointBreak:
                            break;
                    }
                }
            }
        }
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

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

bool ColliderInMask(const Collider* c, int layerMask) {
    return c && c->gameObject() && (LayerBit(c->gameObject()->layer()) & layerMask) != 0;
}

// The collider behind a hit on a body's compound: the child index comes with convex children; a
// triangle mesh child reports its own triangle instead, so the first mesh child is taken then.
Collider* CompoundChildCollider(const btCollisionObject* obj, const btCollisionWorld::LocalShapeInfo* info,
                                int* triangle) {
    const btCollisionShape* shape = obj->getCollisionShape();
    if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(shape);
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
    return compound->getNumChildShapes() > 0 ? static_cast<Collider*>(compound->getChildShape(0)->getUserPointer())
                                             : nullptr;
}

bool ObjectMayBeQueried(const btCollisionObject* obj, int layerMask, bool hitTriggers) {
    const detail::ObjectTag* tag = TagOf(obj);
    if (!tag) return false;
    if (tag->trigger && !hitTriggers) return false;
    if (tag->collider) return ColliderInMask(tag->collider, layerMask);
    return tag->body != nullptr;  // a compound's colliders are checked one by one
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers, bool all)
        : from_(from), to_(to), mask_(mask), triggers_(triggers), all_(all) {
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
        if (!c || !ColliderInMask(c, mask_)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit h{r.m_hitFraction, normal.normalized(), c, triangle};
        if (all_) {
            hits.push_back(h);
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        if (r.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, h);
        }
        return r.m_hitFraction;
    }
    struct Hit {
        btScalar fraction;
        btVector3 normal;
        Collider* collider;
        int triangle;
    };
    std::vector<Hit> hits;
    btVector3 from_;
    btVector3 to_;
    int mask_;
    bool triggers_;
    bool all_;
};

struct SphereCallback : btCollisionWorld::ContactResultCallback {
    SphereCallback(const btCollisionObject* probe, int mask, bool triggers)
        : probe_(probe), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (firstOnly && !found.empty()) return false;
        return ObjectMayBeQueried(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0.0f) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe_ ? w1 : w0;
        Collider* c = nullptr;
        for (const btCollisionObjectWrapper* it = other; it && !c; it = it->m_parent)
            c = static_cast<Collider*>(it->getCollisionShape()->getUserPointer());
        if (!c) {
            if (const detail::ObjectTag* tag = TagOf(other->getCollisionObject())) c = tag->collider;
        }
        if (!c || !ColliderInMask(c, mask_)) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe_;
    int mask_;
    bool triggers_;
    bool firstOnly = false;
    std::vector<Collider*> found;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction q) {
    const float len2 = glm::dot(direction, direction);
    if (!(len2 > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(len2)) return false;
    if (!stepping_) SyncForQuery();
    const bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? system_.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    const float length = std::min(maxDistance, kLongestRay);
    const Vector3 dir = direction / std::sqrt(len2);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCallback cb(from, to, layerMask, triggers, false);
    world_->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    if (hit) {
        const auto& h = cb.hits.front();
        const float distance = h.fraction * length;
        *hit = RaycastHit(origin + dir * distance, FromBt(h.normal), distance, h.collider, h.triangle);
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    const float len2 = glm::dot(direction, direction);
    if (!(len2 > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(len2)) return out;
    if (!stepping_) SyncForQuery();
    const bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? system_.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    const float length = std::min(maxDistance, kLongestRay);
    const Vector3 dir = direction / std::sqrt(len2);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCallback cb(from, to, layerMask, triggers, true);
    world_->rayTest(from, to, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const auto& h : cb.hits) {
        const float distance = h.fraction * length;
        out.emplace_back(origin + dir * distance, FromBt(h.normal), distance, h.collider, h.triangle);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                   QueryTriggerInteraction q, bool firstOnly) {
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
    if (!stepping_) SyncForQuery();
    const bool triggers =
        q == QueryTriggerInteraction::UseGlobal ? system_.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    SphereCallback cb(&probe, layerMask, triggers);
    cb.firstOnly = firstOnly;
    world_->contactTest(&probe, cb);
    return cb.found;
}

}  // namespace engine
