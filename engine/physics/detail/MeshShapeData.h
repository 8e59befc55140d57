#pragma once
// Bullet side of a CollisionMesh: index/vertex arrays and the collision tree over them.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine::detail {

struct MeshShapeData {
  std::vector<btScalar> vertices;  // x, y, z per vertex
  std::vector<int> indices;        // three per triangle
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace engine::detail
