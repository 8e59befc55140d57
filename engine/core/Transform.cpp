/*
 * Keeps a tree of local poses and derives world matrices and rotations from them on demand.
 * Setters store local values, converting world input through the parent, and then call MarkDirty,
 * which flags this transform and its whole subtree. Readers go through UpdateWorld, WorldToLocal
 * or InverseRotation, which rebuild a cached value only when its flag is set. SetParent and
 * SetSiblingIndex edit the child and scene root lists and bump HierarchyVersion so that the change
 * can be noticed elsewhere.
 */
#include "engine/core/Transform.h"

#include "engine/core/HierarchyVersion.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

using detail::GameObjectAccess;

Transform::Transform() = default;
Transform::~Transform() = default;

// Runs after every change to a local value or to the parent. It does not stop at a child that is
// already dirty, because hasChanged_ and poseVersion_ must record each change for every
// descendant, so one call costs the size of the subtree.
void Transform::MarkDirty() {
    worldDirty_ = true;
    inverseDirty_ = true;
    inverseRotationDirty_ = true;
    hasChanged_ = true;
    ++poseVersion_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    // A clean transform can return without looking at its ancestors, since a change to one of them
    // would have marked this one dirty as well.
    if (!worldDirty_) return;
    // Scale applies first, then rotation, then translation. With scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) becomes (7,0,0) in the parent's space.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotations are multiplied on their own instead of being extracted from the matrix, where
        // scale would be mixed in.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::WorldToLocal() const {
    // Must come first, as the inverse is taken from localToWorld_. The inverse has its own flag,
    // so transforms whose inverse is not asked for never pay for it.
    UpdateWorld();
    if (inverseDirty_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

const Quaternion& Transform::InverseRotation() const {
    UpdateWorld();
    if (inverseRotationDirty_) {
        inverseRotation_ = glm::inverse(worldRotation_);
        inverseRotationDirty_ = false;
    }
    return inverseRotation_;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(localToWorld_[3]);
}

void Transform::set_position(const Vector3& p) {
    // The parent's inverse matrix undoes its scale as well: under an unrotated parent at (10,0,0)
    // with scale 2, world (14,0,0) is stored as local (2,0,0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    Quaternion n = QuaternionMath::Normalize(q);
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted world rotation. Normalizing again keeps rounding in the product from building up.
    localRotation_ = parent_ ? QuaternionMath::Normalize(parent_->InverseRotation() * n) : n;
    MarkDirty();
}

void Transform::set_localRotation(const Quaternion& q) {
    localRotation_ = QuaternionMath::Normalize(q);
    MarkDirty();
}

Vector3 Transform::eulerAngles() const {
    return QuaternionMath::EulerAngles(rotation());
}
void Transform::set_eulerAngles(const Vector3& e) {
    set_rotation(QuaternionMath::Euler(e));
}
Vector3 Transform::localEulerAngles() const {
    return QuaternionMath::EulerAngles(localRotation_);
}
void Transform::set_localEulerAngles(const Vector3& e) {
    set_localRotation(QuaternionMath::Euler(e));
}

void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// A per-axis product up the parent chain, computed on each call and not cached. Rotations between
// the levels are ignored, so under a rotated, unevenly scaled parent it only approximates the real
// world scale.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
void Transform::set_right(const Vector3& v) {
    set_rotation(QuaternionMath::FromToRotation(Vector3(1, 0, 0), v));
}
void Transform::set_up(const Vector3& v) {
    set_rotation(QuaternionMath::FromToRotation(Vector3(0, 1, 0), v));
}
void Transform::set_forward(const Vector3& v) {
    set_rotation(QuaternionMath::LookRotation(v));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // As set_rotation then set_position, with one pass over the children (the physics writes every
    // body's pose each step).
    const Quaternion n = QuaternionMath::Normalize(q);
    // Both conversions depend only on the parent, not on this transform's own pose, so their order
    // does not matter and one MarkDirty at the end covers them.
    if (parent_) {
        localRotation_ = QuaternionMath::Normalize(parent_->InverseRotation() * n);
        localPosition_ = parent_->InverseTransformPoint(p);
    } else {
        localRotation_ = n;
        localPosition_ = p;
    }
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = QuaternionMath::Normalize(q);
    MarkDirty();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()));
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Walks down one name per path part, taking the first child that matches and not returning to
// later children of the same name. Empty parts are skipped, so "a//b" finds the same as "a/b", and
// a path with no names in it gives null instead of this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// A transform counts as a child of itself here, and SetParent's check against cycles uses the same
// walk up.
bool Transform::IsChildOf(const Transform* other) const {
    if (!other) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Works in a fixed order: refuse, remember the world pose, unlink, link, rebuild the local values,
// mark dirty, and only then tell the components, so that callbacks see a finished hierarchy.
void Transform::SetParent(Transform* p, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || p == parent_ || go->destroyed() || GameObjectAccess::killing(go)) return;
    if (p && (p == this || p->IsChildOf(this))) {
        Debug::LogError("Cannot make '" + go->name() + "' a child of itself or of one of its children");
        return;
    }
    if (p && (p->gameObject()->destroyed() || GameObjectAccess::killing(p->gameObject()))) return;
    detail::RuntimeImpl* rt = detail::Impl();
    HierarchyVersion::Bump();

    // Read while the old parent is still linked, because afterwards the same calls would no longer
    // describe the pose to be kept.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (rt) {
        rt->RemoveFromRoots(go);
    }
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        if (rt && GameObjectAccess::sceneHandle(go) != GameObjectAccess::sceneHandle(p->gameObject()))
            rt->SetSceneRecursive(go, GameObjectAccess::sceneHandle(p->gameObject()));
    } else if (rt) {
        // An object without a parent has to stand in some scene's root list. It stays in its own
        // scene if that still exists, and otherwise goes to the one meant for new objects.
        int scene = GameObjectAccess::sceneHandle(go);
        rt->PlaceInScene(go, scene != 0 && rt->FindScene(scene) ? scene : rt->TargetSceneForNewObjects());
    }

    // When this is false the local values stay as they are, and the object moves with its new
    // parent's frame.
    if (worldPositionStays) {
        if (p) {
            localPosition_ = p->InverseTransformPoint(worldPos);
            localRotation_ = QuaternionMath::Normalize(glm::inverse(p->rotation()) * worldRot);
            Vector3 ps = p->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis on which the
            // parent's scale is 0 cannot be undone and is set to 0, which avoids a division by
            // zero.
            localScale_ = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                  ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkDirty();

    if (rt && GameObjectAccess::sceneHandle(go) != 0) {
        // A root has no parent that could switch it off, so it is treated as being under an active
        // one.
        rt->RefreshActive(go, p ? p->gameObject()->activeInHierarchy() : true);
        // The listeners are collected before any is called, since a callback may add or remove
        // components. Each reference is checked again before its call, as an earlier callback may
        // have destroyed that component.
        std::vector<Ref<MonoBehaviour>> listeners;
        for (const auto& c : GameObjectAccess::components(go))
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->isActiveAndEnabled())
                listeners.emplace_back(mb);
        for (auto& l : listeners)
            if (MonoBehaviour* mb = l.Get())
                rt->Guard("OnTransformParentChanged", mb, [&] { mb->OnTransformParentChanged(); });
    }
}

// Position among the parent's children or, for a root, in its scene's root list; 0 when no such
// scene is found.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    detail::RuntimeImpl* rt = detail::Impl();
    GameObject* go = gameObject();
    if (!rt || !go) return 0;
    if (detail::SceneData* s = rt->FindScene(GameObjectAccess::sceneHandle(go))) {
        auto it = std::find(s->roots.begin(), s->roots.end(), go);
        return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    HierarchyVersion::Bump();
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts places in the list without the item. Moving A to 2 in [A,B,C] first
        // leaves [B,C], and inserting at 2 gives [B,C,A]. Clamping to the shortened size makes the
        // end a valid place.
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (parent_) {
        move(parent_->children_, this);
        return;
    }
    detail::RuntimeImpl* rt = detail::Impl();
    GameObject* go = gameObject();
    if (!rt || !go) return;
    if (detail::SceneData* s = rt->FindScene(GameObjectAccess::sceneHandle(go))) move(s->roots, go);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the last place, so a huge one will do.
    SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from children_ and would upset a loop
    // running over it.
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    UpdateWorld();
    // The fourth component 1 lets the translation apply. TransformVector passes 0, so it gets
    // rotation and scale but no translation, and TransformDirection uses rotation alone.
    return Vector3(localToWorld_ * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocal() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    UpdateWorld();
    return Vector3(localToWorld_ * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocal() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& t, Space relativeTo) {
    // In Self space the offset is turned but not scaled, so a step of 3 covers 3 world units
    // whatever the object's scale.
    set_position(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion q = QuaternionMath::Euler(euler);
    // Multiplying on the right turns about the object's own axes, and multiplying on the left, as
    // below, about the world's.
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * QuaternionMath::AngleAxis(degrees, axis));
    else
        set_rotation(QuaternionMath::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = QuaternionMath::AngleAxis(degrees, axis);
    Vector3 p = position();
    // The offset from the pivot is turned and added back: with the pivot at (1,0,0), position
    // (3,0,0) and 180 degrees about y, the result is (-1,0,0). The rotation is then turned by the
    // same amount, so the object keeps the same side towards the pivot.
    set_position(point + q * (p - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // The limit is on the squared length, so targets closer than 1e-6 give no usable direction and
    // the rotation stays unchanged.
    if (VectorMath::SqrMagnitude(dir) < 1e-12f) return;
    set_rotation(QuaternionMath::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// The reference points at the cached matrix, so a later refresh changes what the caller sees; copy
// it to keep a pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return WorldToLocal();
}

}  // namespace engine
