#pragma once
// A collider from a triangle mesh (scaled with the object). Non-convex meshes are for static and
// kinematic bodies (a moving body with one collides only with convex shapes); convex ones use the hull
// of the vertices and have a volume for mass distribution.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    CollisionMesh* sharedMesh() const { return mesh_.Get(); }
    // Does not keep the mesh alive (its owner does); the shared_ptr overload shares ownership.
    void set_sharedMesh(CollisionMesh* mesh);
    void set_sharedMesh(std::shared_ptr<CollisionMesh> mesh);
    bool convex() const { return convex_; }
    void set_convex(bool v);

    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;
    Vector3 ClosestPointInShape(const Vector3& p, const Vector3& scale) const override;

private:
    Ref<CollisionMesh> mesh_;
    std::shared_ptr<CollisionMesh> keptMesh_;
    bool convex_ = false;
};

}  // namespace engine
