/*
 * Stores the settings of a six-axis joint and signals their changes to the base class in one of
 * two ways. The secondary axis is part of the joint frame, so changing it marks the constraint for
 * a rebuild. The other setters store the value and raise the axes version, which tells the physics
 * step that DescribeAxes would now give a different answer. Nothing is validated or converted
 * here; degrees become radians and modes are mapped only when DescribeAxes runs.
 */
#pragma once
// ConfigurableJoint: every axis locked, limited or free, with a shared linear limit (made soft by
// linearLimitSpring: past the limit a spring pulls back; a limit of 0 with a spring is a plain
// spring-damper about the rest position), angular limits, and position drives per axis toward
// targetPosition / targetRotation. Unset motions are free.
#include "engine/core/MathTypes.h"
#include "engine/physics/ConfigurableJointMotion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointDrive.h"
#include "engine/physics/RotationDriveMode.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/physics/SoftJointLimitSpring.h"

namespace engine {

class ConfigurableJoint : public Joint {
public:
    ConfigurableJoint() = default;
    // Runs Joint's own copy constructor, so the copy takes the settings but gets a fresh runtime
    // state. Declaring it also suppresses the implicit default constructor, hence the line above.
    ConfigurableJoint(const ConfigurableJoint&) = default;

    const Vector3& secondaryAxis() const { return secondaryAxis_; }
    void set_secondaryAxis(const Vector3& a);
    // Replaces the base class's fixed y axis as the second direction of the joint frame.
    Vector3 secondaryAxisLocal() const override { return secondaryAxis_; }

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    // Like the other motion setters, this takes effect through the version counter, without a
    // rebuild of the constraint.
    void set_xMotion(ConfigurableJointMotion m) {
        motion_[0] = m;
        AxesChanged();
    }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    void set_yMotion(ConfigurableJointMotion m) {
        motion_[1] = m;
        AxesChanged();
    }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    void set_zMotion(ConfigurableJointMotion m) {
        motion_[2] = m;
        AxesChanged();
    }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    void set_angularXMotion(ConfigurableJointMotion m) {
        motion_[3] = m;
        AxesChanged();
    }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    void set_angularYMotion(ConfigurableJointMotion m) {
        motion_[4] = m;
        AxesChanged();
    }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void set_angularZMotion(ConfigurableJointMotion m) {
        motion_[5] = m;
        AxesChanged();
    }

    // Limits (linear in metres, angular in degrees). Each limited linear axis may move -limit..limit.
    SoftJointLimit linearLimit() const { return linearLimit_; }
    // The limit is read only for its size along each linear axis: 0.5 allows -0.5 to 0.5 on x, y
    // and z separately, which bounds a box and not a sphere.
    void set_linearLimit(const SoftJointLimit& l) {
        linearLimit_ = l;
        AxesChanged();
    }
    SoftJointLimitSpring linearLimitSpring() const { return linearLimitSpring_; }
    void set_linearLimitSpring(const SoftJointLimitSpring& s) {
        linearLimitSpring_ = s;
        AxesChanged();
    }
    SoftJointLimit lowAngularXLimit() const { return lowAngularXLimit_; }
    // The x rotation is the one angular axis with separate ends. The low end is normally negative,
    // since the value is used with its sign; its bounciness serves both ends.
    void set_lowAngularXLimit(const SoftJointLimit& l) {
        lowAngularXLimit_ = l;
        AxesChanged();
    }
    SoftJointLimit highAngularXLimit() const { return highAngularXLimit_; }
    void set_highAngularXLimit(const SoftJointLimit& l) {
        highAngularXLimit_ = l;
        AxesChanged();
    }
    SoftJointLimit angularYLimit() const { return angularYLimit_; }
    // Symmetric about the rest pose. DescribeAxes cuts the size to 89.5 degrees, while the getter
    // still returns the value set here.
    void set_angularYLimit(const SoftJointLimit& l) {
        angularYLimit_ = l;
        AxesChanged();
    }
    SoftJointLimit angularZLimit() const { return angularZLimit_; }
    // Symmetric like the y limit, but not cut to a maximum.
    void set_angularZLimit(const SoftJointLimit& l) {
        angularZLimit_ = l;
        AxesChanged();
    }
    SoftJointLimitSpring angularXLimitSpring() const { return angularXLimitSpring_; }
    void set_angularXLimitSpring(const SoftJointLimitSpring& s) {
        angularXLimitSpring_ = s;
        AxesChanged();
    }
    SoftJointLimitSpring angularYZLimitSpring() const { return angularYZLimitSpring_; }
    void set_angularYZLimitSpring(const SoftJointLimitSpring& s) {
        angularYZLimitSpring_ = s;
        AxesChanged();
    }

    // Drives: the connected body's anchor is pulled toward targetPosition in this joint's frame, and
    // its rotation toward targetRotation (so this body moves the opposite way).
    const Vector3& targetPosition() const { return targetPosition_; }
    // Has an effect only on axes whose drive has a positive spring or damper.
    void set_targetPosition(const Vector3& p) {
        targetPosition_ = p;
        AxesChanged();
    }
    const Vector3& targetVelocity() const { return targetVelocity_; }
    void set_targetVelocity(const Vector3& v) {
        targetVelocity_ = v;
        AxesChanged();
    }
    JointDrive xDrive() const { return drive_[0]; }
    void set_xDrive(const JointDrive& d) {
        drive_[0] = d;
        AxesChanged();
    }
    JointDrive yDrive() const { return drive_[1]; }
    void set_yDrive(const JointDrive& d) {
        drive_[1] = d;
        AxesChanged();
    }
    JointDrive zDrive() const { return drive_[2]; }
    void set_zDrive(const JointDrive& d) {
        drive_[2] = d;
        AxesChanged();
    }
    const Quaternion& targetRotation() const { return targetRotation_; }
    // DescribeAxes normalises the quaternion, so a target that has drifted from unit length is
    // accepted.
    void set_targetRotation(const Quaternion& q) {
        targetRotation_ = q;
        AxesChanged();
    }
    const Vector3& targetAngularVelocity() const { return targetAngularVelocity_; }
    // Handed to the axes without conversion, unlike the angular limits, which are in degrees.
    void set_targetAngularVelocity(const Vector3& v) {
        targetAngularVelocity_ = v;
        AxesChanged();
    }
    RotationDriveMode rotationDriveMode() const { return rotationDriveMode_; }
    // Switching modes only selects which drives are read; the settings of the others are kept for
    // switching back.
    void set_rotationDriveMode(RotationDriveMode m) {
        rotationDriveMode_ = m;
        AxesChanged();
    }
    JointDrive angularXDrive() const { return angularXDrive_; }
    void set_angularXDrive(const JointDrive& d) {
        angularXDrive_ = d;
        AxesChanged();
    }
    JointDrive angularYZDrive() const { return angularYZDrive_; }
    void set_angularYZDrive(const JointDrive& d) {
        angularYZDrive_ = d;
        AxesChanged();
    }
    JointDrive slerpDrive() const { return slerpDrive_; }
    void set_slerpDrive(const JointDrive& d) {
        slerpDrive_ = d;
        AxesChanged();
    }

    // Kept for data compatibility; the solver does not need projection.
    bool configuredInWorldSpace() const { return configuredInWorldSpace_; }
    void set_configuredInWorldSpace(bool v) {
        configuredInWorldSpace_ = v;
        AxesChanged();
    }

    // Writes to entries 0 to 5, so the pointer must refer to an array of at least six.
    void DescribeAxes(detail::JointAxisSetup* axes) const override;

private:
    // Matches the default of the base class. It need not be perpendicular to the main axis, but a
    // parallel one gives no second direction.
    Vector3 secondaryAxis_{0.0f, 1.0f, 0.0f};
    // Linear x, y, z, then rotations about x, y, z. This is the order of the array that
    // DescribeAxes fills, so the indices must stay in step.
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimitSpring linearLimitSpring_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    SoftJointLimitSpring angularXLimitSpring_;
    SoftJointLimitSpring angularYZLimitSpring_;
    Vector3 targetPosition_{0.0f};
    Vector3 targetVelocity_{0.0f};
    // Linear drives for x, y and z. A default JointDrive has zero spring and damper, so the axes
    // are undriven until one is set.
    JointDrive drive_[3];
    // The identity rotation, with w given first: the rest pose is the target.
    Quaternion targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 targetAngularVelocity_{0.0f};
    RotationDriveMode rotationDriveMode_ = RotationDriveMode::XYAndZ;
    // Read for the x rotation only when the mode is not Slerp.
    JointDrive angularXDrive_;
    JointDrive angularYZDrive_;
    // Read for all three rotations in Slerp mode, in place of the two drives above.
    JointDrive slerpDrive_;
    bool configuredInWorldSpace_ = false;
};

}  // namespace engine
