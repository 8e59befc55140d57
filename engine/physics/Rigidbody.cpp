/*
 * Applies a physics object's settings, motion and forces to a Bullet body. Setters reject bad
 * input, store the value in a field and, where Bullet needs it, push it through
 * ApplyPhysicalProperties, which does nothing until a body exists. Motion is read from the Bullet
 * body when there is one and from stored fields or the transform otherwise. Forces are only summed
 * in the shared BodyState and flagged as pending. Changes to the shape or centre of mass set dirty
 * flags, and the getters that depend on them first ask the world to bring the body up to date.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/MassVersion.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// NaN fails the >= test and infinity fails isfinite, so both are logged and refused along with
// negative values. Callers keep their old value on false.
bool CheckNonNegative(float v, const char* what) {
    if (v >= 0.0f && std::isfinite(v)) return true;
    Debug::LogError(std::string("Rigidbody.") + what + ": the value must be 0 or more");
    return false;
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

// Copies the settings but gives the copy its own empty BodyState, so it starts unregistered, with
// no Bullet body and no gathered forces. The stored velocity and angular velocity are not copied
// either and start at zero.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_),
      collisionDetectionMode_(other.collisionDetectionMode_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      maxDepenetrationVelocity_(other.maxDepenetrationVelocity_),
      sleepThreshold_(other.sleepThreshold_),
      solverIterations_(other.solverIterations_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMassValue_(other.centerOfMassValue_),
      customInertia_(other.customInertia_),
      inertiaValue_(other.inertiaValue_),
      state_(std::make_unique<detail::BodyState>()) {}

// The body has to leave the world here, while state_ and the other members that RemoveBody may
// reach through the reference still exist.
Rigidbody::~Rigidbody() {
    if (state_->world) state_->world->RemoveBody(*this);
}

// Does nothing when already registered, so a repeated call can't add the body twice. Without a
// physics system or a game object the body stays unregistered.
void Rigidbody::OnEnable() {
    if (state_->world) return;
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || !gameObject()) return;
    system->WorldFor(gameObject()->scene()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (state_->world) state_->world->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (state_->world) state_->world->RemoveBody(*this);
}

// --- properties ---

void Rigidbody::set_mass(float value) {
    // Written as a negated > so that NaN is refused too.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Rigidbody.mass: the value must be above 0");
        return;
    }
    mass_ = value;
    ApplyPhysicalProperties();
}

// Only stored: ApplyPhysicalProperties keeps Bullet's own damping at zero, so there is nothing to
// pass on to the body.
void Rigidbody::set_drag(float value) {
    if (CheckNonNegative(value, "drag")) drag_ = value;
}

void Rigidbody::set_angularDrag(float value) {
    if (CheckNonNegative(value, "angularDrag")) angularDrag_ = value;
}

void Rigidbody::set_useGravity(bool value) {
    useGravity_ = value;
    // A sleeping body would not react to the new setting until something else woke it.
    WakeUp();
}

void Rigidbody::set_isKinematic(bool value) {
    if (value == isKinematic_) return;
    isKinematic_ = value;
    detail::BodyState& st = *state_;
    if (st.body) {
        // Neither direction carries motion over: a kinematic body is moved, a released one starts at rest.
        st.body->setLinearVelocity(btVector3(0, 0, 0));
        st.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    // A registered body leaves the update to the world; otherwise the flags and mass are applied
    // here directly.
    if (st.world) {
        st.world->OnBodyPropertiesChanged(*this);
    } else {
        ApplyPhysicalProperties();
    }
}

// Only marks the collision filter as out of date; the Bullet body is not touched here.
void Rigidbody::set_detectCollisions(bool value) {
    if (value == detectCollisions_) return;
    detectCollisions_ = value;
    state_->filterDirty = true;
}

void Rigidbody::set_constraints(RigidbodyConstraints value) {
    // Drops bits that are not freeze flags, so a raw value of 3 is stored as 2.
    constraints_ = value & RigidbodyConstraints::FreezeAll;
    ApplyPhysicalProperties();
}

void Rigidbody::set_freezeRotation(bool value) {
    // Changes the three rotation bits together and keeps the position bits. With FreezePositionY
    // (4) set, true gives 4 | 112 = 116 and false gives 4 again.
    set_constraints(value ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode value) {
    collisionDetectionMode_ = value;
    ApplyPhysicalProperties();
}

void Rigidbody::set_maxAngularVelocity(float value) {
    if (CheckNonNegative(value, "maxAngularVelocity")) maxAngularVelocity_ = value;
}

void Rigidbody::set_maxDepenetrationVelocity(float value) {
    if (CheckNonNegative(value, "maxDepenetrationVelocity")) maxDepenetrationVelocity_ = value;
}

void Rigidbody::set_sleepThreshold(float value) {
    if (!CheckNonNegative(value, "sleepThreshold")) return;
    sleepThreshold_ = value;
    ApplyPhysicalProperties();
}

// Rewrites all derived Bullet settings from the fields, so it can be called after any one of them
// changes. The order matters: mass and flags come first, then the world inertia and the axis
// factors that build on them.
void Rigidbody::ApplyPhysicalProperties() {
    detail::BodyState& st = *state_;
    if (!st.body) return;
    btRigidBody& b = *st.body;
    detail::MassVersion::Bump();  // the mass is set again below
    if (isKinematic_) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks a body of mass 0 as static, so that flag is cleared again to leave it
        // purely kinematic.
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Keeps Bullet from putting the kinematic body to sleep. The state is forced because the
        // plain setter ignores some changes.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A custom inertia is used as it is, whatever the mass. Otherwise the moments for mass 1
        // are scaled: 0.4 per axis at mass 5 gives 2. Without collider volume it falls back to 1
        // per axis, as inertiaTensor() reports.
        btVector3 inertia =
            customInertia_ ? ToBt(inertiaValue_) : (st.hasColliderVolume ? st.unitInertia * mass_ : btVector3(1, 1, 1));
        b.setMassProps(mass_, inertia);
        b.setCollisionFlags((b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT) |
                            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // A body that was kinematic still has deactivation disabled, and setActivationState will
        // not leave that state, so it must be forced before the body can sleep again.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
        b.activate(true);
    }
    // setMassProps changes only the local inertia; this recomputes the world-space inverse from it
    // and the current orientation.
    b.updateInertiaTensor();
    using RC = RigidbodyConstraints;
    // Factor 0 stops solver impulses along a frozen world axis, 1 lets them through.
    const btVector3 lin(HasFlag(constraints_, RC::FreezePositionX) ? 0.0f : 1.0f,
                        HasFlag(constraints_, RC::FreezePositionY) ? 0.0f : 1.0f,
                        HasFlag(constraints_, RC::FreezePositionZ) ? 0.0f : 1.0f);
    const btVector3 ang(HasFlag(constraints_, RC::FreezeRotationX) ? 0.0f : 1.0f,
                        HasFlag(constraints_, RC::FreezeRotationY) ? 0.0f : 1.0f,
                        HasFlag(constraints_, RC::FreezeRotationZ) ? 0.0f : 1.0f);
    b.setLinearFactor(lin);
    b.setAngularFactor(ang);
    // The factors don't remove motion the body already has, so it is cleared on the frozen axes
    // here.
    b.setLinearVelocity(b.getLinearVelocity() * lin);
    b.setAngularVelocity(b.getAngularVelocity() * ang);
    // Sleep when the mass-normalised kinetic energy stays below the threshold (v^2 / 2 < e).
    const float speed = std::sqrt(2.0f * sleepThreshold_);
    // The default threshold 0.005 gives sqrt(0.01) = 0.1, used both as linear speed and as angular
    // speed in radians per second.
    b.setSleepingThresholds(speed, speed);
    // Drag is applied as part of the step from drag_ and angularDrag_; damping in Bullet as well
    // would slow the body twice.
    b.setDamping(0.0f, 0.0f);
    const btCollisionShape* shape = b.getCollisionShape();
    // An empty compound has no extent from which to derive the sweep sizes below.
    const bool hasShape =
        shape && (!shape->isCompound() || static_cast<const btCompoundShape*>(shape)->getNumChildShapes() > 0);
    if (collisionDetectionMode_ != CollisionDetectionMode::Discrete && hasShape) {
        btVector3 mn, mx;
        shape->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 e = mx - mn;
        // The thinnest side decides, since that is where a fast body tunnels first. Extents of 1 x
        // 2 x 4 give a threshold of 0.5 and a swept radius of 0.4; the 0.01 floor keeps both above
        // zero for flat shapes.
        const float smallest = std::max(0.01f, std::min({e.x(), e.y(), e.z()}));
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // A sphere (a wheel) sweeps as itself, from a twentieth of its radius per step on: Bullet then
            // meets a landing at the surface with a speculative contact instead of a step later, deep in
            // the ground.
            const float r = static_cast<const btSphereShape*>(shape)->getRadius();
            // A radius of 0.5 gives a motion threshold of 0.025 and a swept radius of 0.49.
            b.setCcdMotionThreshold(std::max(0.001f, 0.05f * r));
            b.setCcdSweptSphereRadius(0.98f * r);
        } else {
            b.setCcdMotionThreshold(0.5f * smallest);
            b.setCcdSweptSphereRadius(0.4f * smallest);
        }
    } else {
        // A motion threshold of 0 turns Bullet's continuous detection off.
        b.setCcdMotionThreshold(0.0f);
        b.setCcdSweptSphereRadius(0.0f);
    }
}

// --- motion ---

Vector3 Rigidbody::velocity() const {
    return state_->body ? FromBt(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
    if (!Finite(v)) {
        Debug::LogError("Rigidbody.velocity: the value must be finite");
        return;
    }
    // Without a body the value is kept for velocity() to return, even for a kinematic object; with
    // one, a kinematic body ignores the write.
    if (!state_->body) {
        velocity_ = v;
        return;
    }
    if (isKinematic_) return;
    // The linear factor zeroes the components along frozen axes.
    state_->body->setLinearVelocity(ToBt(v) * state_->body->getLinearFactor());
    state_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return state_->body ? FromBt(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
    if (!Finite(w)) {
        Debug::LogError("Rigidbody.angularVelocity: the value must be finite");
        return;
    }
    if (!state_->body) {
        angularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    btVector3 v = ToBt(w);
    const float len = v.length();
    // Scales the vector down to the cap and keeps its axis: length 14 with a cap of 7 is halved.
    // The second test avoids dividing by zero.
    if (len > maxAngularVelocity_ && len > 0.0f) v *= maxAngularVelocity_ / len;
    state_->body->setAngularVelocity(v * state_->body->getAngularFactor());
    state_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    const detail::BodyState& st = *state_;
    if (!st.body || !st.world) return transform()->position();
    // Bullet's transform is the centre-of-mass frame, so its offset is undone to get the object's
    // pose. Unrotated, with the centre of mass at (0, 1, 0) and the Bullet origin at (5, 3, 0),
    // the object is at (5, 2, 0).
    return FromBt((st.body->getWorldTransform() * st.comFrameInverse).getOrigin());
}

void Rigidbody::set_position(const Vector3& p) {
    if (!Finite(p)) {
        Debug::LogError("Rigidbody.position: the value must be finite");
        return;
    }
    // The transform is written first because the world then teleports the body to it.
    transform()->set_position(p);
    if (state_->world) state_->world->TeleportToTransform(*this);
}

Quaternion Rigidbody::rotation() const {
    const detail::BodyState& st = *state_;
    if (!st.body || !st.world) return transform()->rotation();
    return FromBt((st.body->getWorldTransform() * st.comFrameInverse).getRotation());
}

void Rigidbody::set_rotation(const Quaternion& q) {
    if (!Finite(q)) {
        Debug::LogError("Rigidbody.rotation: the value must be finite");
        return;
    }
    transform()->set_rotation(glm::normalize(q));
    if (state_->world) state_->world->TeleportToTransform(*this);
}

// Only records the target, so of several calls before the step the last one wins. Position and
// rotation have separate pending flags and can be requested independently.
void Rigidbody::MovePosition(const Vector3& p) {
    if (!Finite(p)) {
        Debug::LogError("Rigidbody.MovePosition: the value must be finite");
        return;
    }
    state_->movePosition = p;
    state_->movePositionPending = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!Finite(q)) {
        Debug::LogError("Rigidbody.MoveRotation: the value must be finite");
        return;
    }
    state_->moveRotation = glm::normalize(q);
    state_->moveRotationPending = true;
}

// --- mass distribution ---

Vector3 Rigidbody::centerOfMass() const {
    // Pending collider changes may still affect the result, so the body is brought up to date
    // first; the const_cast is needed because this changes state behind a const getter.
    if (state_->world) state_->world->EnsureBodyBuilt(const_cast<Rigidbody&>(*this));
    if (!state_->world) return customCenterOfMass_ ? centerOfMassValue_ : Vector3(0.0f);
    return FromBt(state_->comFrame.getOrigin());
}

void Rigidbody::set_centerOfMass(const Vector3& c) {
    if (!Finite(c)) {
        Debug::LogError("Rigidbody.centerOfMass: the value must be finite");
        return;
    }
    customCenterOfMass_ = true;
    centerOfMassValue_ = c;
    // The centre of mass is part of the body's frame, so a new one calls for a rebuild, not just a
    // property update.
    state_->shapeDirty = true;
    if (state_->world) state_->world->MarkStructureDirty();
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    state_->shapeDirty = true;
    if (state_->world) state_->world->MarkStructureDirty();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Must run before the state is read: it can rebuild the body and so clear shapeDirty.
    const Vector3 local = centerOfMass();
    const detail::BodyState& st = *state_;
    if (st.body && st.world && !st.shapeDirty) return FromBt(st.body->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertia_) return inertiaValue_;
    if (state_->world) state_->world->EnsureBodyBuilt(const_cast<Rigidbody&>(*this));
    if (!state_->world || !state_->hasColliderVolume) return Vector3(1.0f);
    // unitInertia holds the moments for mass 1, so a mass change needs no rebuild.
    return FromBt(state_->unitInertia * mass_);
}

void Rigidbody::set_inertiaTensor(const Vector3& t) {
    if (!Finite(t) || t.x <= 0.0f || t.y <= 0.0f || t.z <= 0.0f) {
        Debug::LogError("Rigidbody.inertiaTensor: every component must be above 0");
        return;
    }
    customInertia_ = true;
    inertiaValue_ = t;
    ApplyPhysicalProperties();
}

Quaternion Rigidbody::inertiaTensorRotation() const {
    if (state_->world) state_->world->EnsureBodyBuilt(const_cast<Rigidbody&>(*this));
    return FromBt(state_->comFrame.getRotation());
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    state_->shapeDirty = true;
}

// --- forces ---

void Rigidbody::AddLinear(const Vector3& v, ForceMode mode) {
    detail::BodyState& st = *state_;
    switch (mode) {
        case ForceMode::Force:
            st.force += v;
            break;
        case ForceMode::Acceleration:
            st.accel += v;
            break;
        case ForceMode::Impulse:
            st.impulse += v;
            break;
        case ForceMode::VelocityChange:
            st.deltaV += v;
            break;
    }
    st.hasPending = true;
    if (st.body) st.body->activate(true);
}

void Rigidbody::AddAngular(const Vector3& v, ForceMode mode) {
    detail::BodyState& st = *state_;
    switch (mode) {
        case ForceMode::Force:
            st.torque += v;
            break;
        case ForceMode::Acceleration:
            st.angularAccel += v;
            break;
        case ForceMode::Impulse:
            st.angularImpulse += v;
            break;
        case ForceMode::VelocityChange:
            st.deltaW += v;
            break;
    }
    st.hasPending = true;
    if (st.body) st.body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force)) {
        Debug::LogError("Rigidbody.AddForce: the force must be finite");
        return;
    }
    if (isKinematic_ || !state_->world) return;
    AddLinear(force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Needs no check of its own: a non-finite input stays non-finite after the rotation and is
    // refused by AddForce.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque)) {
        Debug::LogError("Rigidbody.AddTorque: the torque must be finite");
        return;
    }
    if (isKinematic_ || !state_->world) return;
    AddAngular(torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!Finite(force) || !Finite(position)) {
        Debug::LogError("Rigidbody.AddForceAtPosition: the force and position must be finite");
        return;
    }
    if (isKinematic_ || !state_->world) return;
    AddLinear(force, mode);
    // The torque is lever arm x force. A force of (0, 0, 10) applied 1 unit along x from the
    // centre of mass gives (0, -10, 0); through the centre itself it gives none.
    AddAngular(glm::cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Adds the spin's share, w x r, to the velocity of the centre of mass. At rest but turning
    // with (0, 0, 2), a point 1 unit along x moves with (0, 2, 0).
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

bool Rigidbody::IsSleeping() const {
    return state_->body && state_->inWorld && !state_->body->isActive();
}

// Motion is zeroed first so that the body does not resume it on waking. Forces already gathered
// are kept.
void Rigidbody::Sleep() {
    if (!state_->body || isKinematic_) return;
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (state_->body && !isKinematic_) state_->body->activate(true);
}

}  // namespace engine
