#pragma once
// Collider: the shape of an object for contacts, triggers and queries. Colliders on a Rigidbody's
// object or below it (down to the next Rigidbody) move with that body and make up its shape, centre
// of mass and inertia; colliders without a body are static. A trigger reports overlaps (OnTrigger*)
// and takes no part in contacts. Collision filtering uses the layer of the collider's own object.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Bounds.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct ColliderState;
}

class Collider : public Behaviour {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);

    // The material used for contacts; null means the default (friction 0.6, bounciness 0, averaged).
    PhysicMaterial* sharedMaterial() const;
    // Does not keep the material alive: its owner does (an asset, or the shared_ptr overload below).
    void set_sharedMaterial(PhysicMaterial* material);
    // Shares ownership of the material with this collider (and its copies).
    void set_sharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // This collider's own material: the first call makes a copy of the shared (or default) material
    // and uses it from then on.
    PhysicMaterial* material();

    // Distance at which contacts start to be reported (default 0.01).
    float contactOffset() const { return contactOffset_; }
    void set_contactOffset(float value);

    // The body this collider moves with (null for a static collider). Valid while enabled.
    Rigidbody* attachedRigidbody() const;

    // World-space axis-aligned bounds of the collider (zero at the object's position while it is not
    // enabled in a world).
    Bounds bounds() const;
    // Closest point on the collider to `position`; `position` itself when it lies inside.
    // Non-convex meshes answer the closest point on their triangles.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internal (physics world) ---
    detail::ColliderState& state() const { return *state_; }
    // Builds the shape for the given world scale; null when the collider has nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Volume at the given scale, for mass distribution (0 for shapes without volume).
    virtual float Volume(const Vector3& scale) const = 0;
    // Offset of the shape from the object's origin in its local (scaled) space.
    virtual Vector3 shapeCenter() const { return Vector3(0.0f); }
    // Closest point in the shape's own frame (unscaled, centred) for the given scale.
    virtual Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const = 0;

protected:
    // A property that changes the shape was written: rebuild before the next step or query.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    float contactOffset_ = 0.01f;
    Ref<PhysicMaterial> sharedMaterial_;
    std::shared_ptr<PhysicMaterial> keptMaterial_;  // keeps a shared_ptr-given or instanced material alive
    bool ownsInstance_ = false;
    std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
