#pragma once
// How one of the six joint axes moves during a step: locked, limited to lo..hi (metres or radians,
// hard, or soft with a spring past the limit) or free; optionally driven by a spring-damper toward a
// target, or by a velocity motor.
#include <limits>

namespace engine::detail {

struct JointAxisSetup {
    enum class Mode { Locked, Limited, Free };
    Mode mode = Mode::Locked;
    float lo = 0.0f;
    float hi = 0.0f;
    float limitSpring = 0.0f;  // > 0: soft limit
    float limitDamper = 0.0f;
    float bounce = 0.0f;

    bool drive = false;
    float driveSpring = 0.0f;
    float driveDamper = 0.0f;
    float driveMaxForce = std::numeric_limits<float>::max();
    float driveTarget = 0.0f;
    float driveTargetVelocity = 0.0f;

    bool motor = false;
    float motorVelocity = 0.0f;
    float motorForce = 0.0f;

    bool operator==(const JointAxisSetup& o) const {
        return mode == o.mode && lo == o.lo && hi == o.hi && limitSpring == o.limitSpring &&
               limitDamper == o.limitDamper && bounce == o.bounce && drive == o.drive && driveSpring == o.driveSpring &&
               driveDamper == o.driveDamper && driveMaxForce == o.driveMaxForce && driveTarget == o.driveTarget &&
               driveTargetVelocity == o.driveTargetVelocity && motor == o.motor && motorVelocity == o.motorVelocity &&
               motorForce == o.motorForce;
    }
};

}  // namespace engine::detail
