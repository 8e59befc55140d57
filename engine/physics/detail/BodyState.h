#pragma once
// World-side state of a Rigidbody: the Bullet body with its compound shape, the colliders in it,
// the centre-of-mass frame, the forces gathered since the last step and pose bookkeeping.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/MathTypes.h"
#include "engine/physics/detail/ObjectTag.h"

namespace engine {
class PhysicsWorld;
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyState {
    // Grouped by use in lines of 64 bytes: what every pass of a step reads first (with the tag that
    // the contact passes and the broadphase filter reach through Bullet's object), then each pass's
    // own, so that a pass touches few cache lines of each body (the step's passes meet the bodies anew
    // after Bullet's step).
    std::unique_ptr<btCompoundShape> compound;  // before the body: it outlives it
    std::unique_ptr<btRigidBody> body;
    Transform* transform = nullptr;  // the body's own, set with `world` (the step reads it for every body)
    bool inWorld = false;
    bool shapeDirty = true;
    bool filterDirty = true;
    bool hasPending = false;  // forces were gathered since the last step
    bool movePositionPending = false;
    bool moveRotationPending = false;
    bool movedThisStep = false;  // a kinematic body moved by MovePosition writes its pose back
    bool hasPreviousPose = false;
    std::uint64_t seenPoseVersion = 0;  // transform version after our last write
    ObjectTag tag;

    std::vector<Collider*> solids;              // in compound child order
    std::vector<Collider*> triggers;            // triggers moving with this body
    std::uint64_t interpolatedPoseVersion = 0;  // transform version after an interpolated write
    std::uint64_t comVersion = 1;               // grows when comFrame changes

    // Frame of the centre of mass (principal axes) in the body's local, unscaled frame, and its inverse
    // (the step turns every body's pose back through it); set both with SetComFrame.
    btTransform comFrame = btTransform::getIdentity();
    btTransform comFrameInverse = btTransform::getIdentity();
    void SetComFrame(const btTransform& frame) {
        comFrame = frame;
        comFrameInverse = frame.inverse();
    }

    PhysicsWorld* world = nullptr;  // set while registered
    // Rendering interpolation (the write-back sets them).
    Vector3 previousPosition{0.0f};
    Quaternion previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 currentPosition{0.0f};
    Quaternion currentRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Gathered since the last step (world space), one sum per force mode.
    Vector3 force{0.0f};
    Vector3 accel{0.0f};
    Vector3 impulse{0.0f};
    Vector3 deltaV{0.0f};
    Vector3 torque{0.0f};
    Vector3 angularAccel{0.0f};
    Vector3 angularImpulse{0.0f};
    Vector3 deltaW{0.0f};
    Vector3 stepLinearVelocity{0.0f};  // velocity entering the solver, for contact reports

    btVector3 unitInertia{1, 1, 1};  // principal moments for a mass of 1 (scaled by the mass)
    bool hasColliderVolume = false;  // false: the default inertia (1, 1, 1) applies whatever the mass
    int group = 0;                   // layer bits of its colliders
    int mask = 0;                    // layers they collide with
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine::detail
