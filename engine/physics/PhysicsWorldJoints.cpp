// PhysicsWorld: joints (building the constraint, axes, springs and motors each step, breaking).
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
#include "engine/physics/detail/MassVersion.h"
#include "engine/physics/detail/WorldHelpers.h"
#include "engine/physics/detail/JointAxisSetup.h"
#include "engine/physics/detail/PendingMessage.h"

namespace engine {

using detail::FromBt;
using detail::PoseOf;
using detail::ToBt;

namespace {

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

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registration of joints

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
    const btTransform fa = own->state().comFrameInverse * frameInBody;
    const btTransform fb = conn ? conn->state().comFrameInverse * frameInConnected : frameInConnected;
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
    // A joint's frames follow its bodies' centres of mass, which moved only when some body's did.
    const bool comMoved = comChanges_ != syncedComChanges_;
    syncedComChanges_ = comChanges_;
    for (Joint* j : joints_) {
        detail::JointState& js = j->state();
        if (js.broken) continue;
        if (js.rebuild) {
            DestroyJointConstraint(*j);
            BuildJoint(*j);
            continue;
        }
        if (!js.constraint || !comMoved) continue;
        const bool comA = js.body->state().comVersion != js.bodyComVersion;
        const bool comB = js.connected && js.connected->state().comVersion != js.connectedComVersion;
        if (comA || comB) {
            const btTransform fa = js.body->state().comFrameInverse * js.frameInBody;
            const btTransform fb =
                js.connected ? js.connected->state().comFrameInverse * js.frameInConnected : js.frameInConnected;
            js.constraint->setFrames(fa, fb);
            js.bodyComVersion = js.body->state().comVersion;
            if (js.connected) js.connectedComVersion = js.connected->state().comVersion;
        }
    }
}

void PhysicsWorld::ApplyJointAxes(Joint& j, float dt) {
    detail::JointState& js = j.state();
    if (!js.constraint) return;
    using Mode = detail::JointAxisSetup::Mode;
    // A joint whose settings did not change since they were last described has the same description:
    // it is not asked again, and when nothing reads the pose, the step length and masses are the same
    // too, there is nothing to write. While no body's mass changed, the masses need not be read.
    const bool unchanged = js.appliedValid && js.describedVersion == j.axesVersion();
    const bool quiet = unchanged && !js.describedReadsPose && dt == js.describedDt;
    if (quiet && js.describedMassVersion == detail::MassVersion::Current()) return;
    btGeneric6DofSpring2Constraint* c = js.constraint.get();
    const btRigidBody& a = c->getRigidBodyA();
    const btRigidBody& b = c->getRigidBodyB();
    const bool sameBodies =
        dt == js.describedDt && a.getInvMass() == js.describedInvMassA && b.getInvMass() == js.describedInvMassB;
    if (quiet && sameBodies) {
        js.describedMassVersion = detail::MassVersion::Current();
        return;
    }
    // Asked again only after a change of settings; `sameAsBefore` tells whether they came out as before.
    bool sameAsBefore = true;
    if (!unchanged) {
        detail::JointAxisSetup described[6];
        j.DescribeAxes(described);
        for (int i = 0; i < 6 && sameAsBefore; ++i) sameAsBefore = described[i] == js.described[i];
        for (int i = 0; i < 6; ++i) js.described[i] = described[i];
        js.describedVersion = j.axesVersion();
    }
    const detail::JointAxisSetup* axes = js.described;
    // The current position and speed of an axis matter only to soft limits, capped drives and pure
    // dampers; most steps need no pose at all.
    bool needPose = false;
    for (int i = 0; i < 6; ++i) {
        const detail::JointAxisSetup& ax = axes[i];
        if (ax.mode == Mode::Limited && ax.limitSpring > 0.0f) needPose = true;
        if (ax.drive && ax.mode != Mode::Locked &&
            (ax.driveMaxForce < std::numeric_limits<float>::max() || ax.driveSpring <= 0.0f))
            needPose = true;
    }
    // Angular springs are capped by the moment about their axis, which turns with the bodies.
    bool angularSpring = false;
    for (int i = 3; i < 6; ++i) angularSpring = angularSpring || axes[i].drive || axes[i].limitSpring > 0.0f;
    if (!unchanged) js.describedReadsPose = needPose || angularSpring;
    if (js.appliedValid && !needPose && !angularSpring && sameBodies && sameAsBefore) return;
    js.describedDt = dt;
    js.describedInvMassA = a.getInvMass();
    js.describedInvMassB = b.getInvMass();
    js.describedMassVersion = detail::MassVersion::Current();
    if (needPose) c->calculateTransforms();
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
    std::size_t count = 0;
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
        // An unbreakable joint (both limits infinite, the usual case) needs no lengths.
        if (bf == Mathf::Infinity && bt == Mathf::Infinity) continue;
        const float fm = f.length();
        const float tm = torque.length();
        if (!(bf <= 0.0f || bt <= 0.0f || fm > bf || tm > bt)) continue;
        DestroyJointConstraint(*j);
        js.broken = true;
        PendingMessage& m = AddMessage(messages, count);
        m.kind = PendingMessage::Kind::JointBreak;
        m.joint = j;
        m.breakForce = fm;
    }
    Deliver(messages, count);
}

}  // namespace engine
