#pragma once
// Rigidbody: puts its object under physics. Its shape, centre of mass and inertia come from the
// colliders on its object and below it (down to the next Rigidbody). After each fixed step the body
// writes its pose to its transform; writing the transform (or a parent's) between steps teleports it.
//
// Each step, in this order: velocity += gravity and the forces added since the last step; velocity is
// scaled by max(0, 1 - drag * dt) (angular velocity likewise with angularDrag) and the angular speed is
// capped at maxAngularVelocity; then contacts and joints are solved and the pose integrated.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodyState;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Values that make no sense (mass <= 0, negative drag, NaN) are refused with an error line.
    float mass() const { return mass_; }
    void set_mass(float value);
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool value);
    bool detectCollisions() const { return detectCollisions_; }
    void set_detectCollisions(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints value);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void set_freezeRotation(bool value);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void set_interpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void set_collisionDetectionMode(CollisionDetectionMode value);
    // Radians per second (default 7).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void set_maxAngularVelocity(float value);
    // Fastest speed at which contacts push the body out of an overlap (default 10).
    float maxDepenetrationVelocity() const { return maxDepenetrationVelocity_; }
    void set_maxDepenetrationVelocity(float value);
    // Mass-normalised kinetic energy below which the body may fall asleep (default 0.005).
    float sleepThreshold() const { return sleepThreshold_; }
    void set_sleepThreshold(float value);
    int solverIterations() const { return solverIterations_; }
    void set_solverIterations(int value) { solverIterations_ = value > 0 ? value : 1; }

    // Velocity of the centre of mass and angular velocity (world space). Writing wakes the body.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);

    // Pose of the body's object as physics sees it; writing teleports the body.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    // Moves the body to the pose during the next step (a kinematic body pushes what is in its way).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // Centre of mass in the object's local space; computed from the colliders unless set.
    Vector3 centerOfMass() const;
    void set_centerOfMass(const Vector3& c);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments and their frame (local space); computed from the colliders unless set.
    Vector3 inertiaTensor() const;
    void set_inertiaTensor(const Vector3& t);
    Quaternion inertiaTensorRotation() const;
    void ResetInertiaTensor();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque(Vector3(x, y, z), mode); }
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internal (physics world) ---
    detail::BodyState& state() const { return *state_; }
    bool hasCustomCenterOfMass() const { return customCenterOfMass_; }
    bool hasCustomInertia() const { return customInertia_; }
    const Vector3& customCenterOfMass() const { return centerOfMassValue_; }
    const Vector3& customInertia() const { return inertiaValue_; }

private:
    friend class PhysicsWorld;
    void AddLinear(const Vector3& v, ForceMode mode);
    void AddAngular(const Vector3& v, ForceMode mode);
    void ApplyPhysicalProperties();  // mass, flags and factors to the Bullet body, when it exists

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = 7.0f;
    float maxDepenetrationVelocity_ = 10.0f;
    float sleepThreshold_ = 0.005f;
    int solverIterations_ = 6;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMassValue_{0.0f};
    bool customInertia_ = false;
    Vector3 inertiaValue_{1.0f};
    Vector3 velocity_{0.0f};  // kept while there is no Bullet body
    Vector3 angularVelocity_{0.0f};
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
