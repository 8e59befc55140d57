/*
 * Keeps a triangle mesh for collision and builds its Bullet shape on demand. SetData filters the
 * triangles and discards the old shape; the first shapeData call afterwards builds a new one and
 * caches it. The shape is handed out by shared_ptr, so whoever still holds an older one keeps it
 * alive.
 */
#include "engine/physics/CollisionMesh.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/core/Debug.h"
#include "engine/physics/detail/MeshShapeData.h"
#include "engine/render/Mesh.h"

namespace engine {

CollisionMesh::CollisionMesh() : Object("CollisionMesh") {}

CollisionMesh::CollisionMesh(std::string name, std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles)
    : Object(std::move(name)) {
    SetData(std::move(vertices), std::move(triangles));
}

// The copy shares the built shape, as both have the same geometry. SetData on one resets only its
// own pointer, so the other is not affected.
CollisionMesh::CollisionMesh(const CollisionMesh& other)
    : Object(other), vertices_(other.vertices_), triangles_(other.triangles_), shape_(other.shape_) {}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<CollisionMesh> CollisionMesh::FromMesh(const Mesh& mesh) {
    std::vector<std::uint32_t> triangles;
    triangles.reserve(mesh.triangles().size());
    // A negative index becomes the largest unsigned value, which fails the range test in SetData,
    // so that triangle is dropped and counted there.
    for (int i : mesh.triangles()) triangles.push_back(i < 0 ? ~0u : static_cast<std::uint32_t>(i));
    return std::make_shared<CollisionMesh>(mesh.name(), mesh.vertices(), std::move(triangles));
}

void CollisionMesh::SetData(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles) {
    const std::size_t n = vertices.size();
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    std::size_t dropped = 0;
    // Takes whole triples only: of seven indices, the first six form two triangles and the seventh
    // is ignored without being counted.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] < n && triangles[i + 1] < n && triangles[i + 2] < n) {
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        } else {
            ++dropped;
        }
    }
    if (dropped > 0)
        Debug::LogError("CollisionMesh '" + name() + "': " + std::to_string(dropped) +
                        " triangle(s) with indices out of range were dropped");
    vertices_ = std::move(vertices);
    triangles_ = std::move(kept);
    shape_.reset();
}

Vector3 CollisionMesh::boundsMin() const {
    if (vertices_.empty()) return Vector3(0.0f);
    Vector3 m = vertices_.front();
    for (const Vector3& v : vertices_) m = glm::min(m, v);
    return m;
}

Vector3 CollisionMesh::boundsMax() const {
    if (vertices_.empty()) return Vector3(0.0f);
    Vector3 m = vertices_.front();
    for (const Vector3& v : vertices_) m = glm::max(m, v);
    return m;
}

// Null when there are no triangles. The cache is filled without a lock, so first calls from
// several threads need outside ordering.
std::shared_ptr<detail::MeshShapeData> CollisionMesh::shapeData() const {
    if (shape_ || triangles_.empty()) return shape_;
    auto data = std::make_shared<detail::MeshShapeData>();
    data->vertices.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
    data->indices.assign(triangles_.begin(), triangles_.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    // Bullet keeps these raw pointers instead of copying the arrays. The vectors in `data` must
    // therefore not be resized once the shape exists, and must live as long as it does.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
    part.m_numVertices = static_cast<int>(vertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = 3 * static_cast<int>(sizeof(btScalar));
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    data->arrays = std::make_unique<btTriangleIndexVertexArray>();
    data->arrays->addIndexedMesh(part, PHY_INTEGER);
    data->shape = std::make_unique<btBvhTriangleMeshShape>(data->arrays.get(), true, true);
    data->edges = std::make_unique<btTriangleInfoMap>();
    // Needs the finished shape, whose triangles it walks to find shared edges. It also stores the
    // map's pointer in the shape, which is why `data` owns both.
    btGenerateInternalEdgeInfo(data->shape.get(), data->edges.get());
    shape_ = std::move(data);
    return shape_;
}

}  // namespace engine
