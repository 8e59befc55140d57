/*
 * Turns a collision mesh into a Bullet shape and answers volume and closest-point queries on its
 * scaled vertices. The setters only store their value and mark the shape dirty. BuildShape then
 * makes either a convex hull with the scale baked into its points, or a scaled wrapper around the
 * mesh's shared tree. A missing or empty mesh gives no shape.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <limits>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/MeshShapeData.h"

namespace engine {

namespace {

// Closest point to p on triangle abc (Ericson, Real-Time Collision Detection, 5.1.5).
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    // p lies behind a along both edges, so the corner itself is closest. The tests for b and c
    // below work the same way.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // vc, vb and va are unnormalised weights of c, b and a; one at or below zero puts p on or
    // beyond the opposite edge. With a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), vc is -8, d1
    // is 2 and d3 is -2, giving (1,0,0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // p projects inside the triangle; dividing by the sum makes the three weights add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

void MeshCollider::set_sharedMesh(CollisionMesh* mesh) {
    mesh_ = mesh;
    keptMesh_.reset();
    MarkShapeDirty();
}

void MeshCollider::set_sharedMesh(std::shared_ptr<CollisionMesh> mesh) {
    // The raw pointer must be taken before the move below empties the argument.
    mesh_ = mesh.get();
    keptMesh_ = std::move(mesh);
    MarkShapeDirty();
}

void MeshCollider::set_convex(bool v) {
    convex_ = v;
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const CollisionMesh* mesh = mesh_.Get();
    state().mesh.reset();
    if (!mesh || mesh->vertices().empty()) return nullptr;
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounds update for each point; recalcLocalAabb does it once after
        // the loop.
        for (const Vector3& v : mesh->vertices())
            hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.005f);
        return hull;
    }
    std::shared_ptr<detail::MeshShapeData> data = mesh->shapeData();
    if (!data) return nullptr;
    // The scaled shape refers to the tree by raw pointer, so the collider's state holds a share to
    // keep it alive.
    state().mesh = data;
    return std::make_unique<btScaledBvhTriangleMeshShape>(data->shape.get(), btVector3(scale.x, scale.y, scale.z));
}

float MeshCollider::Volume(const Vector3& scale) const {
    const CollisionMesh* mesh = mesh_.Get();
    // A non-convex mesh is treated as a surface and contributes no volume.
    if (!convex_ || !mesh) return 0.0f;
    // The bounding box stands in for the hull's volume: only the mass split between colliders uses it.
    const Vector3 size = (mesh->boundsMax() - mesh->boundsMin()) * scale;
    return std::max(0.0f, size.x * size.y * size.z);
}

Vector3 MeshCollider::ClosestPointInShape(const Vector3& p, const Vector3& scale) const {
    const CollisionMesh* mesh = mesh_.Get();
    if (!mesh || mesh->triangles().empty()) return p;
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    Vector3 best = p;
    float bestD2 = std::numeric_limits<float>::max();
    // Only a convex shape has an inside. p counts as inside until some triangle has it on its
    // front, the side its cross product points to, so triangles must be wound to face outward.
    bool inside = convex_;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]] * scale;
        const Vector3 b = v[t[i + 1]] * scale;
        const Vector3 c = v[t[i + 2]] * scale;
        const Vector3 q = ClosestOnTriangle(p, a, b, c);
        const Vector3 d = p - q;
        const float d2 = glm::dot(d, d);
        // The strict comparison keeps the first of several equally close triangles.
        if (d2 < bestD2) {
            bestD2 = d2;
            best = q;
        }
        if (inside && glm::dot(glm::cross(b - a, c - a), p - a) > 0.0f) inside = false;
    }
    // A point inside a convex shape is its own closest point, at distance 0.
    return inside ? p : best;
}

}  // namespace engine
