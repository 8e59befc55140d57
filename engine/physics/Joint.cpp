/*
 * Keeps the settings and life cycle common to the joint types. Enabling a joint registers it with
 * the physics world of its scene, and disabling or destroying it takes it out again. Setters that
 * affect the frames or bodies store the value and raise a rebuild flag in the JointState, leaving
 * the constraint itself to the world. The force and torque getters read from that same state.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/JointState.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}

// The copy gets a fresh JointState, so it does not share the original's constraint or
// registration, and its axes version starts at 1 again. A new setting must be added to this list,
// or copies fall back to its default.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_),
      axis_(other.axis_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_),
      enableCollision_(other.enableCollision_),
      enablePreprocessing_(other.enablePreprocessing_),
      massScale_(other.massScale_),
      connectedMassScale_(other.connectedMassScale_),
      state_(std::make_unique<detail::JointState>()) {}

Joint::~Joint() {
    if (state_->world) state_->world->RemoveJoint(*this);
}

void Joint::OnEnable() {
    // Already in a world, so enabling again adds nothing.
    if (state_->world) return;
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || !gameObject()) return;
    // A missing Rigidbody is only reported: the joint is still registered below, so one added
    // later can bring it to life.
    if (!gameObject()->GetComponent<Rigidbody>())
        Debug::LogError("Joint on '" + name() +
                        "' needs a Rigidbody on the same object; it does nothing until one is added");
    system->WorldFor(gameObject()->scene()).AddJoint(*this);
}

void Joint::OnDisable() {
    if (state_->world) state_->world->RemoveJoint(*this);
}

void Joint::OnDestroy() {
    if (state_->world) state_->world->RemoveJoint(*this);
}

Rigidbody* Joint::connectedBody() const {
    return connectedBody_.Get();
}

void Joint::MarkRebuild() {
    state_->rebuild = true;
}

void Joint::set_connectedBody(Rigidbody* body) {
    connectedBody_ = body;
    MarkRebuild();
}

void Joint::set_anchor(const Vector3& a) {
    if (!Finite(a)) {
        Debug::LogError("Joint.anchor: the value must be finite");
        return;
    }
    anchor_ = a;
    MarkRebuild();
}

void Joint::set_connectedAnchor(const Vector3& a) {
    if (!Finite(a)) {
        Debug::LogError("Joint.connectedAnchor: the value must be finite");
        return;
    }
    connectedAnchor_ = a;
    // With auto-configuration on, the anchor is computed when the joint starts, so a value set
    // here calls for no rebuild.
    if (!autoConfigureConnectedAnchor_) MarkRebuild();
}

void Joint::set_autoConfigureConnectedAnchor(bool v) {
    autoConfigureConnectedAnchor_ = v;
    MarkRebuild();
}

void Joint::set_axis(const Vector3& a) {
    if (!Finite(a)) {
        Debug::LogError("Joint.axis: the value must be finite");
        return;
    }
    axis_ = a;
    MarkRebuild();
}

void Joint::set_breakForce(float f) {
    // Infinity is accepted, being the default for an unbreakable joint. NaN is refused because
    // comparisons with it are false, which would make the threshold meaningless.
    if (std::isnan(f)) {
        Debug::LogError("Joint.breakForce: the value must be a number");
        return;
    }
    breakForce_ = f;
}

void Joint::set_breakTorque(float t) {
    if (std::isnan(t)) {
        Debug::LogError("Joint.breakTorque: the value must be a number");
        return;
    }
    breakTorque_ = t;
}

void Joint::set_enableCollision(bool v) {
    // Setting the same value again must not cost a rebuild.
    if (v == enableCollision_) return;
    enableCollision_ = v;
    MarkRebuild();
}

Vector3 Joint::currentForce() const {
    return state_->force;
}
Vector3 Joint::currentTorque() const {
    return state_->torque;
}

}  // namespace engine
