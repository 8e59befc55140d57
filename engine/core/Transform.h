#pragma once
// Transform: position, rotation and scale of a GameObject, its parent and ordered children.
// Every GameObject has exactly one, created with it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class Space { World, Self };

namespace detail {
struct TransformAccess;
}

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 position() const;
    void set_position(const Vector3& p);
    const Vector3& localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    const Quaternion& localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    // Degrees, z then x then y; read back in 0..360.
    Vector3 eulerAngles() const;
    void set_eulerAngles(const Vector3& e);
    Vector3 localEulerAngles() const;
    void set_localEulerAngles(const Vector3& e);
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    Vector3 lossyScale() const;

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void set_right(const Vector3& v);
    void set_up(const Vector3& v);
    void set_forward(const Vector3& v);

    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Transform* parent() const { return parent_; }
    void set_parent(Transform* p) { SetParent(p, true); }
    // worldPositionStays: keep the world pose (local pose recomputed) or keep the local pose.
    // Refuses cycles. Re-parenting can change the active state in hierarchy (callbacks run).
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null (and an error) when out of range
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path of names "a/b/c" below this transform; null when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;  // true for itself and every descendant of `other`
    void DetachChildren();

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Set on every pose change of this transform or an ancestor; cleared by whoever consumes it.
    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool v) { hasChanged_ = v; }
    // Grows on every pose change of this transform or an ancestor (for systems that mirror poses).
    std::uint64_t poseVersion() const { return poseVersion_; }

private:
    friend class GameObject;
    friend struct detail::TransformAccess;
    void MarkDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0.0f, 0.0f, 0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldDirty_ = true;
    // The inverse of localToWorld_, made when first asked after a change (a body's parent that does not
    // move keeps its inverse across physics steps).
    mutable Matrix4x4 worldToLocal_{1.0f};
    mutable bool inverseDirty_ = true;
    const Matrix4x4& WorldToLocal() const;
    // The inverse of the world rotation, made when first asked after a change (the physics turns every
    // body's rotation into its parent's frame each step, and a rider's bodies share one parent).
    mutable Quaternion inverseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool inverseRotationDirty_ = true;
    const Quaternion& InverseRotation() const;
    bool hasChanged_ = true;
    std::uint64_t poseVersion_ = 1;
};

}  // namespace engine

#define MX_ENGINE_TRANSFORM_DEFINED 1
#include "engine/core/GameObject.h"
#include "engine/core/detail/GameObjectInl.h"
