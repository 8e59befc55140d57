#pragma once
// A message gathered during a physics step and delivered after it: a contact or trigger change between
// two colliders, or a broken joint.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct PhysicsWorld::PendingMessage {
    enum class Kind {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        JointBreak
    };
    Kind kind = Kind::CollisionEnter;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    std::vector<ContactPoint> contactsA;  // as seen by a (normals toward a)
    Vector3 relativeVelocityA{0.0f};      // velocity of b relative to a
    Vector3 impulseA{0.0f};               // impulse on a
    Ref<Joint> joint;
    float breakForce = 0.0f;
};

}  // namespace engine
