/*
 * Holds the joint's limits, springs and swing axis, and hands them on through two overrides:
 * secondaryAxisLocal for the direction and DescribeAxes for the per-axis settings. Limit and
 * spring setters store the value and call AxesChanged, while the swing axis calls MarkRebuild
 * instead. A new setting needs one of these calls and, if it is to act on the joint, a place in
 * DescribeAxes.
 */
#pragma once
// CharacterJoint: a ragdoll ball joint. Twist about `axis` within lowTwistLimit..highTwistLimit, swing
// about swingAxis within +-swing1Limit and about the third axis within +-swing2Limit (degrees).
#include "engine/core/MathTypes.h"
#include "engine/physics/Joint.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/physics/SoftJointLimitSpring.h"

namespace engine {

class CharacterJoint : public Joint {
public:
    CharacterJoint();
    CharacterJoint(const CharacterJoint&) = default;

    const Vector3& swingAxis() const { return swingAxis_; }
    void set_swingAxis(const Vector3& a);
    Vector3 secondaryAxisLocal() const override { return swingAxis_; }

    // The limit getters return copies, so changing a returned value has no effect until it is
    // passed back to the setter.
    SoftJointLimit lowTwistLimit() const { return lowTwistLimit_; }
    void set_lowTwistLimit(const SoftJointLimit& l) {
        lowTwistLimit_ = l;
        AxesChanged();
    }
    SoftJointLimit highTwistLimit() const { return highTwistLimit_; }
    void set_highTwistLimit(const SoftJointLimit& l) {
        highTwistLimit_ = l;
        AxesChanged();
    }
    SoftJointLimit swing1Limit() const { return swing1Limit_; }
    void set_swing1Limit(const SoftJointLimit& l) {
        swing1Limit_ = l;
        AxesChanged();
    }
    SoftJointLimit swing2Limit() const { return swing2Limit_; }
    void set_swing2Limit(const SoftJointLimit& l) {
        swing2Limit_ = l;
        AxesChanged();
    }
    SoftJointLimitSpring twistLimitSpring() const { return twistLimitSpring_; }
    void set_twistLimitSpring(const SoftJointLimitSpring& s) {
        twistLimitSpring_ = s;
        AxesChanged();
    }
    SoftJointLimitSpring swingLimitSpring() const { return swingLimitSpring_; }
    void set_swingLimitSpring(const SoftJointLimitSpring& s) {
        swingLimitSpring_ = s;
        AxesChanged();
    }
    // Kept for data compatibility; the solver does not need projection.
    bool enableProjection() const { return enableProjection_; }
    void set_enableProjection(bool v) {
        enableProjection_ = v;
        AxesChanged();
    }

    // Reads the stored values without checking or changing them; the swing clamping happens here,
    // so the getters still return what was set.
    void DescribeAxes(detail::JointAxisSetup* axes) const override;

private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    // Starting angles come from the constructor: -20 to 70 for the twist and 40 for both swings.
    SoftJointLimit lowTwistLimit_;
    SoftJointLimit highTwistLimit_;
    SoftJointLimit swing1Limit_;
    SoftJointLimit swing2Limit_;
    SoftJointLimitSpring twistLimitSpring_;
    SoftJointLimitSpring swingLimitSpring_;
    // Stored and returned only; DescribeAxes does not read it.
    bool enableProjection_ = false;
};

}  // namespace engine
