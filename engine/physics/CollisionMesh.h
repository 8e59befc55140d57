#pragma once
// Triangle mesh data for MeshCollider: positions and three indices per triangle. The collision tree is
// built once, on first use, and shared by every collider that uses the mesh (it outlives the mesh
// object while a collider still holds it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

class Mesh;

namespace detail {
struct MeshShapeData;
}

class CollisionMesh : public Object {
public:
    CollisionMesh();
    // Triangles with an index out of range are dropped (with one error line); a trailing partial
    // triangle is ignored.
    CollisionMesh(std::string name, std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    CollisionMesh(const CollisionMesh& other);
    ~CollisionMesh() override;

    // The positions and triangles of a render mesh.
    static std::shared_ptr<CollisionMesh> FromMesh(const Mesh& mesh);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Replacing the data makes colliders built afterwards use the new mesh; existing ones keep theirs
    // until they are rebuilt (re-assign sharedMesh).
    void SetData(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // Axis-aligned bounds of the vertices (zero size when empty).
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;

    // Internal: the shared collision tree (null for an empty mesh).
    std::shared_ptr<detail::MeshShapeData> shapeData() const;

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> triangles_;
    mutable std::shared_ptr<detail::MeshShapeData> shape_;
};

}  // namespace engine
