#pragma once
// Joint: ties this object's Rigidbody to a connected body (or to the world when there is none).
// The joint frame sits at `anchor` (local space) with its x axis along `axis`; the connected body's
// frame is taken from the pose the two bodies have when the joint starts, so that pose is the joint's
// rest pose. Positions, angles and targets are those of the connected body's frame seen from this
// body's frame. A joint whose force or torque exceeds breakForce / breakTorque (0 breaks at once)
// breaks after the step: OnJointBreak(force) goes to the behaviours of its object, then the joint
// component is destroyed.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct JointState;
struct JointAxisSetup;
}  // namespace detail

class Joint : public Component {
public:
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    Rigidbody* connectedBody() const;
    void set_connectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void set_anchor(const Vector3& a);
    // Where the joint sits on the connected body (its local space, or world space without one).
    // Computed when the joint starts while autoConfigureConnectedAnchor is on.
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void set_connectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void set_autoConfigureConnectedAnchor(bool v);
    const Vector3& axis() const { return axis_; }
    void set_axis(const Vector3& a);
    float breakForce() const { return breakForce_; }
    void set_breakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void set_breakTorque(float t);
    bool enableCollision() const { return enableCollision_; }
    void set_enableCollision(bool v);
    bool enablePreprocessing() const { return enablePreprocessing_; }
    void set_enablePreprocessing(bool v) { enablePreprocessing_ = v; }
    float massScale() const { return massScale_; }
    void set_massScale(float v) { massScale_ = v; }
    float connectedMassScale() const { return connectedMassScale_; }
    void set_connectedMassScale(float v) { connectedMassScale_ = v; }

    // Force and torque the joint applied in the last step (world space, on this body).
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internal (physics world) ---
    detail::JointState& state() const { return *state_; }
    // Second axis of the joint frame (local space); orthogonalised against `axis`.
    virtual Vector3 secondaryAxisLocal() const { return Vector3(0.0f, 1.0f, 0.0f); }
    // Motion of the six axes (x, y, z, then rotations about x, y, z) for this step.
    virtual void DescribeAxes(detail::JointAxisSetup* axes) const = 0;

    // Grows with every change of a setting that DescribeAxes reads, so the step need not describe an
    // unchanged joint again to find that nothing changed.
    std::uint32_t axesVersion() const { return axesVersion_; }

protected:
    // A setting that changes the frames or the bodies: rebuild the constraint before the next step.
    void MarkRebuild();
    // A setting that DescribeAxes reads changed.
    void AxesChanged() { ++axesVersion_; }

private:
    friend class PhysicsWorld;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 connectedAnchor_{0.0f};
    bool autoConfigureConnectedAnchor_ = true;
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    bool enableCollision_ = false;
    bool enablePreprocessing_ = true;
    float massScale_ = 1.0f;
    float connectedMassScale_ = 1.0f;
    std::uint32_t axesVersion_ = 1;
    std::unique_ptr<detail::JointState> state_;
};

}  // namespace engine
