/*
 * Ties a collider to its physics world and answers the spatial questions common to all shapes.
 * OnEnable adds it to the world of its scene; disabling, destroying or deleting it removes it
 * again. Property changes only set dirty marks, on the collider's state or on the world. Derived
 * classes supply the shape, volume and closest point, and this class converts between world space
 * and the shape's frame.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

// A copy starts with fresh state, in no world. It shares the material but does not count as its
// owner, so its first material() call makes a separate instance.
Collider::Collider(const Collider& other)
    : Behaviour(other),
      isTrigger_(other.isTrigger_),
      contactOffset_(other.contactOffset_),
      sharedMaterial_(other.sharedMaterial_),
      keptMaterial_(other.keptMaterial_),
      ownsInstance_(false),
      state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
    // The last chance to leave the world, which would otherwise keep a pointer to a deleted
    // collider.
    if (state_->world) state_->world->RemoveCollider(*this);
}

void Collider::set_isTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    if (state_->world) state_->world->MarkAttachmentsDirty();
}

PhysicMaterial* Collider::sharedMaterial() const {
    return sharedMaterial_.Get();
}

void Collider::set_sharedMaterial(PhysicMaterial* material) {
    sharedMaterial_ = material;
    keptMaterial_.reset();
    ownsInstance_ = false;
}

void Collider::set_sharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    sharedMaterial_ = material.get();
    keptMaterial_ = std::move(material);
    ownsInstance_ = false;
}

PhysicMaterial* Collider::material() {
    // Also makes a new instance when the referenced material no longer exists. Later calls return
    // the same one until set_sharedMaterial clears the ownership.
    if (!ownsInstance_ || !sharedMaterial_) {
        const PhysicMaterial* source = sharedMaterial_.Get();
        auto instance = source ? std::make_shared<PhysicMaterial>(*source) : std::make_shared<PhysicMaterial>();
        instance->set_name((source ? source->name() : std::string("Default")) + " (Instance)");
        sharedMaterial_ = instance.get();
        // Comes after the last use of `source`, since replacing keptMaterial_ can free the
        // material it points to.
        keptMaterial_ = std::move(instance);
        ownsInstance_ = true;
    }
    return sharedMaterial_.Get();
}

void Collider::set_contactOffset(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Collider.contactOffset: the value must be 0 or more");
        return;
    }
    contactOffset_ = value;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!state_->world) return nullptr;
    // Attachments are brought up to date here, so `body` must not be read before this call.
    state_->world->EnsureAttachments();
    return state_->body;
}

void Collider::MarkShapeDirty() {
    state_->shapeDirty = true;
    if (state_->world) state_->world->MarkStructureDirty();
}

void Collider::OnEnable() {
    // Already in a world: a second call must not add the collider twice.
    if (state_->world) return;
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || !gameObject()) return;
    system->WorldFor(gameObject()->scene()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (state_->world) state_->world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (state_->world) state_->world->RemoveCollider(*this);
}

Bounds Collider::bounds() const {
    const Transform* t = transform();
    Bounds b;
    if (!t) return b;
    b.center = t->position();
    if (!state_->world) return b;
    const btCollisionShape* shape = state_->shape.get();
    std::unique_ptr<btCollisionShape> temp;
    const Vector3 scale = glm::abs(t->lossyScale());
    // A missing or outdated shape is replaced by a temporary one for this call, so asking for
    // bounds changes no stored state. `temp` owns it until the return.
    if (!shape || state_->shapeDirty) {
        temp = BuildShape(scale);
        shape = temp.get();
    }
    if (!shape) return b;
    const btTransform pose = detail::MakeBt(t->TransformPoint(shapeCenter()), t->rotation());
    btVector3 mn, mx;
    shape->getAabb(pose, mn, mx);
    b.SetMinMax(detail::FromBt(mn), detail::FromBt(mx));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Transform* t = transform();
    if (!t) return position;
    const Vector3 origin = t->TransformPoint(shapeCenter());
    const Quaternion rot = t->rotation();
    // Undoes position and rotation but not scale, because shapes are measured at world scale. For
    // an unrotated unit box at the origin with scale 2, the point (3, 0, 0) clamps to (1, 0, 0).
    const Vector3 local = glm::inverse(rot) * (position - origin);
    const Vector3 closest = ClosestPointInShape(local, glm::abs(t->lossyScale()));
    return origin + rot * closest;
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    const Bounds b = bounds();
    return glm::clamp(position, b.min(), b.max());
}

}  // namespace engine
