/*
 * Describes a hinge as five locked axes plus entry 3, the rotation about the joint's x axis, which
 * takes the limits, spring and motor in radians. The angle and velocity getters read the live
 * constraint and convert back to degrees.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Mathf.h"
#include "engine/physics/detail/JointAxisSetup.h"
#include "engine/physics/detail/JointState.h"

namespace engine {

using Axis = detail::JointAxisSetup;

void HingeJoint::DescribeAxes(detail::JointAxisSetup* axes) const {
    for (int i = 0; i < 6; ++i) axes[i].mode = Axis::Mode::Locked;
    Axis& x = axes[3];
    const float r = Mathf::Deg2Rad;
    if (useLimits_) {
        x.mode = Axis::Mode::Limited;
        x.lo = limits_.min * r;
        x.hi = limits_.max * r;
        x.bounce = limits_.bounciness;
    } else {
        x.mode = Axis::Mode::Free;
    }
    // Spring and motor are set independently, so both can act at once.
    if (useSpring_ && (spring_.spring > 0.0f || spring_.damper > 0.0f)) {
        x.drive = true;
        x.driveSpring = spring_.spring;
        x.driveDamper = spring_.damper;
        x.driveTarget = spring_.targetPosition * r;
    }
    if (useMotor_) {
        x.motor = true;
        x.motorVelocity = motor_.targetVelocity * r;
        x.motorForce = motor_.force;
    }
}

float HingeJoint::angle() const {
    btGeneric6DofSpring2Constraint* c = state().constraint.get();
    if (!c) return 0.0f;
    // Refreshes the cached angle from the current body poses; getAngle alone returns the last
    // computed one.
    c->calculateTransforms();
    return c->getAngle(0) * Mathf::Rad2Deg;
}

float HingeJoint::velocity() const {
    btGeneric6DofSpring2Constraint* c = state().constraint.get();
    if (!c) return 0.0f;
    c->calculateTransforms();
    // Spin of body B relative to A, so a pair turning together reads 0.
    const btVector3 w = c->getRigidBodyB().getAngularVelocity() - c->getRigidBodyA().getAngularVelocity();
    return w.dot(c->getAxis(0)) * Mathf::Rad2Deg;
}

}  // namespace engine
