#pragma once
// World-side state of a Collider: its built shape, its place in a body's compound shape or its own
// collision object (static colliders and triggers), and what was last seen of its transform.
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/MathTypes.h"
#include "engine/physics/detail/MeshShapeData.h"
#include "engine/physics/detail/ObjectTag.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ColliderState {
    PhysicsWorld* world = nullptr;   // set while registered
    Transform* transform = nullptr;  // the collider's own, set with `world`
    std::uint32_t serial = 0;        // unique within the world, names the collider in contact pairs
    int slot = 0;                    // index in the world's collider table, written into contact points
    bool shapeDirty = true;
    bool inWorld = false;  // its own object is in the Bullet world
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<MeshShapeData> mesh;  // keeps a shared collision tree alive
    Vector3 builtScale{1.0f};

    Rigidbody* body = nullptr;                         // the body it moves with (solid child or trigger)
    int childIndex = -1;                               // index in the body's compound shape (solid colliders on a body)
    btTransform relPose = btTransform::getIdentity();  // shape pose in the body's frame
    float volume = 0.0f;

    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
    ObjectTag tag;

    bool attached = false;           // placed: in a body, or with its own object
    bool attachedAsTrigger = false;  // how it was placed
    std::uint64_t seenPoseVersion = 0;
    int layer = 0;
};

}  // namespace engine::detail
