#pragma once
// HingeJoint: turns about `axis` only. Optional spring toward a target angle, velocity motor and
// angle limits (degrees). `angle` is the current angle from the rest pose in degrees.
#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"
#include "engine/physics/JointMotor.h"
#include "engine/physics/JointSpring.h"

namespace engine {

class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint&) = default;

    bool useSpring() const { return useSpring_; }
    void set_useSpring(bool v) {
        useSpring_ = v;
        AxesChanged();
    }
    JointSpring spring() const { return spring_; }
    void set_spring(const JointSpring& s) {
        spring_ = s;
        AxesChanged();
    }
    bool useMotor() const { return useMotor_; }
    void set_useMotor(bool v) {
        useMotor_ = v;
        AxesChanged();
    }
    JointMotor motor() const { return motor_; }
    void set_motor(const JointMotor& m) {
        motor_ = m;
        AxesChanged();
    }
    bool useLimits() const { return useLimits_; }
    void set_useLimits(bool v) {
        useLimits_ = v;
        AxesChanged();
    }
    JointLimits limits() const { return limits_; }
    void set_limits(const JointLimits& l) {
        limits_ = l;
        AxesChanged();
    }

    // Degrees, -180..180; 0 while the joint is not running.
    float angle() const;
    // Degrees per second about the axis.
    float velocity() const;

    void DescribeAxes(detail::JointAxisSetup* axes) const override;

private:
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace engine
