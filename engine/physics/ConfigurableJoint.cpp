/*
 * Translates the joint's settings into six axis descriptions: entries 0 to 2 are the linear x, y
 * and z axes, 3 to 5 the rotations about them. The linear axes share one limit and limit spring
 * and differ in mode, drive and target. The angular axes have limits of their own, converted from
 * degrees to radians, and take their drive targets from the target rotation split into three
 * angles.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Mathf.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/JointAxisSetup.h"

namespace engine {

namespace {

using Axis = detail::JointAxisSetup;

Axis::Mode ModeOf(ConfigurableJointMotion m) {
    switch (m) {
        case ConfigurableJointMotion::Locked:
            return Axis::Mode::Locked;
        case ConfigurableJointMotion::Limited:
            return Axis::Mode::Limited;
        case ConfigurableJointMotion::Free:
            return Axis::Mode::Free;
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad integer; the
    // axis is then left free.
    return Axis::Mode::Free;
}

void SetDrive(Axis& a, const JointDrive& d, float target, float targetVelocity) {
    // A drive with neither spring nor damper exerts no force, so the axis's drive fields stay
    // untouched.
    if (d.positionSpring <= 0.0f && d.positionDamper <= 0.0f) return;
    a.drive = true;
    a.driveSpring = d.positionSpring;
    a.driveDamper = d.positionDamper;
    a.driveMaxForce = d.maximumForce;
    a.driveTarget = target;
    a.driveTargetVelocity = targetVelocity;
}

// The joint's angles are x-then-y-then-z Euler angles of the relative rotation (R = Rx * Ry * Rz).
btVector3 EulerXYZ(const Quaternion& q) {
    const btMatrix3x3 m(detail::ToBt(glm::normalize(q)));
    // The clamp keeps rounding in the matrix from pushing the sine outside -1..1. For a 90 degree
    // turn about x, m[1][2] is -1 and m[2][2] is 0, so the result is about (1.571, 0, 0).
    const btScalar sy = btClamped(m[0][2], btScalar(-1), btScalar(1));
    return btVector3(btAtan2(-m[1][2], m[2][2]), btAsin(sy), btAtan2(-m[0][1], m[0][0]));
}

}  // namespace

void ConfigurableJoint::set_secondaryAxis(const Vector3& a) {
    secondaryAxis_ = a;
    MarkRebuild();
}

void ConfigurableJoint::DescribeAxes(detail::JointAxisSetup* axes) const {
    for (int i = 0; i < 3; ++i) {
        Axis& a = axes[i];
        a.mode = ModeOf(motion_[i]);
        a.lo = -linearLimit_.limit;
        a.hi = linearLimit_.limit;
        a.bounce = linearLimit_.bounciness;
        a.limitSpring = linearLimitSpring_.spring;
        a.limitDamper = linearLimitSpring_.damper;
        SetDrive(a, drive_[i], targetPosition_[i], targetVelocity_[i]);
    }
    const float r = Mathf::Deg2Rad;
    Axis& x = axes[3];
    x.mode = ModeOf(motion_[3]);
    // Both ends are signed and used as given, not mirrored: -30 and 60 become about -0.52 and 1.05
    // rad.
    x.lo = lowAngularXLimit_.limit * r;
    x.hi = highAngularXLimit_.limit * r;
    x.bounce = lowAngularXLimit_.bounciness;
    x.limitSpring = angularXLimitSpring_.spring;
    x.limitDamper = angularXLimitSpring_.damper;
    Axis& y = axes[4];
    y.mode = ModeOf(motion_[4]);
    // The middle angle of the decomposition is only defined within +-90 degrees.
    const float yLimit = std::min(std::abs(angularYLimit_.limit), 89.5f) * r;
    // A limit of 120 degrees is cut to 89.5, and -40 counts as 40.
    y.lo = -yLimit;
    y.hi = yLimit;
    y.bounce = angularYLimit_.bounciness;
    Axis& z = axes[5];
    z.mode = ModeOf(motion_[5]);
    z.lo = -angularZLimit_.limit * r;
    z.hi = angularZLimit_.limit * r;
    z.bounce = angularZLimit_.bounciness;
    for (Axis* s : {&y, &z}) {
        s->limitSpring = angularYZLimitSpring_.spring;
        s->limitDamper = angularYZLimitSpring_.damper;
    }
    const btVector3 target = EulerXYZ(targetRotation_);
    // Slerp mode gives all three rotations the same drive, but each still runs toward its own
    // angle of the target.
    const bool slerp = rotationDriveMode_ == RotationDriveMode::Slerp;
    SetDrive(x, slerp ? slerpDrive_ : angularXDrive_, target.x(), targetAngularVelocity_.x);
    SetDrive(y, slerp ? slerpDrive_ : angularYZDrive_, target.y(), targetAngularVelocity_.y);
    SetDrive(z, slerp ? slerpDrive_ : angularYZDrive_, target.z(), targetAngularVelocity_.z);
}

}  // namespace engine
