#pragma once
// World-side state of a Joint: the Bullet constraint, the joint frames in each body's local frame,
// and what it last measured.
#include <cstdint>
#include <memory>

#include "engine/physics/detail/JointAxisSetup.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/MathTypes.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct JointState {
    // Grouped by use in lines of 64 bytes: what the step reads of every joint first (the build and
    // settings checks), then the force feedback the break check reads, then what only a change of
    // settings reads.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Rigidbody* body = nullptr;       // this object's body, while the constraint exists
    Rigidbody* connected = nullptr;  // connected body, null for the world
    std::uint64_t bodyComVersion = 0;
    std::uint64_t connectedComVersion = 0;
    // MassVersion when the masses below were taken or last found the same.
    std::uint64_t describedMassVersion = 0;
    bool rebuild = true;
    bool broken = false;
    bool appliedValid = false;
    bool describedReadsPose = false;     // the springs' caps or a soft limit read the pose every step
    bool connectedWasSet = false;        // a connected body was given (an empty one now means it is gone)
    std::uint32_t describedVersion = 0;  // the joint's axesVersion when `described` was taken
    // The step length and masses the springs' caps were taken with.
    float describedDt = 0.0f;
    float describedInvMassA = 0.0f;
    float describedInvMassB = 0.0f;

    Vector3 force{0.0f};
    Vector3 torque{0.0f};
    btJointFeedback feedback;  // its first two members share a line with the two above (the break check)

    PhysicsWorld* world = nullptr;  // set while registered

    btTransform frameInBody = btTransform::getIdentity();       // in the body's local unscaled frame
    btTransform frameInConnected = btTransform::getIdentity();  // in the connected body's frame, or world
    // What was last given to the constraint per axis, so unchanged settings are not written again.
    struct AppliedAxis {
        float lo = 0.0f, hi = 0.0f, bounce = 0.0f;
        bool spring = false;
        float k = 0.0f, d = 0.0f, equilibrium = 0.0f;
        bool motor = false;
        float motorVelocity = 0.0f, motorForce = 0.0f;
    };
    AppliedAxis applied[6];
    // The axes as last described: a step with the same settings, step length and masses, and nothing
    // that reads the pose, has nothing to write.
    JointAxisSetup described[6];
};

}  // namespace engine::detail
