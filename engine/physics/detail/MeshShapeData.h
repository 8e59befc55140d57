#pragma once
// Bullet side of a CollisionMesh: index/vertex arrays, the collision tree over them and the angles at
// its edges. The edge data lets contacts on a seam between two triangles of a smooth surface keep the
// surface normal: without it a wheel rolling over a finely cut track hops at every triangle edge.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletCollisionCommon.h>

namespace engine::detail {

struct MeshShapeData {
    std::vector<btScalar> vertices;  // x, y, z per vertex
    std::vector<int> indices;        // three per triangle
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> edges;
};

}  // namespace engine::detail
