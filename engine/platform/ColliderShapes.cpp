/*
 * Turns a physics collider into a drawable mesh plus a matrix placing it in the object's space.
 * Shape tests the collider's concrete type, looks up a mesh under a key of kind and dimensions,
 * and builds and uploads geometry only when that key is new. Colliders with equal keys therefore
 * share one GlMesh, and what differs between them, such as a centre, must go into the matrix.
 */
#include "engine/platform/ColliderShapes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::platform {

namespace {

// First element of the cache key: it keeps a sphere of radius 0.5 apart from a capsule of radius
// 0.5 whose straight part is 0.
enum Kind { kBox = 0, kSphere = 1, kCapsule = 2, kMesh = 3 };

void UnitBox(std::vector<Vector3>& p, std::vector<Vector3>& n, std::vector<int>& t) {
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& f : normals) {
        // The helper axis must not be parallel to the face normal, or the cross product would be
        // zero and the face would collapse.
        const Vector3 u = std::fabs(f.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(f, u);
        const int base = static_cast<int>(p.size());
        // Corners are not shared between faces, as each needs its face's flat normal: 24 vertices
        // in all. For f = (1,0,0) the pair -1, -1 gives (0.5, -0.5, -0.5).
        for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            p.push_back((f + u * float(a) + v * float(b)) * 0.5f);
            n.push_back(f);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(base + i);
    }
}

// A capsule along y: two hemispheres `half` apart (0 gives a sphere).
void Capsule(float radius, float half, std::vector<Vector3>& p, std::vector<Vector3>& n, std::vector<int>& t) {
    // Coarse: a bike and its rider are some forty of these, and software GL sets up every triangle.
    const int rings = 6, segments = 8;
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.1415927f * float(r) / rings;  // from the top
        const float y = std::cos(phi), ring = std::sin(phi);
        const float offset = r <= rings / 2 ? half : -half;
        // The last column repeats the first one's position, so each ring has 9 vertices for 8
        // segments and the index loop needs no wrap-around.
        for (int s = 0; s <= segments; ++s) {
            const float th = 6.2831853f * float(s) / segments;
            const Vector3 dir(ring * std::cos(th), y, ring * std::sin(th));
            n.push_back(dir);
            p.push_back(dir * radius + Vector3(0, offset, 0));
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = r * (segments + 1) + s, b = a + segments + 1;
            for (int i : {a, b, a + 1, a + 1, b, b + 1}) t.push_back(i);
        }
    }
}

}  // namespace

// A new slot holds an empty mesh, so the caller must upload when `fresh` comes back true. The mesh
// lives on the heap, so its address stays valid as the map grows.
GlMesh& ColliderShapes::Cached(const std::tuple<int, float, float, float, int>& key, bool& fresh) {
    auto& slot = shapes_[key];
    fresh = !slot;
    if (fresh) slot = std::make_unique<GlMesh>();
    return *slot;
}

GlMesh* ColliderShapes::Shape(const Collider& collider, Matrix4x4& local) {
    std::vector<Vector3> p, n;
    std::vector<int> t;
    bool fresh = false;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        local = glm::scale(glm::translate(Matrix4x4(1.0f), box->center()), box->size());
        // The size is in the matrix, not the key, so one unit cube serves every box.
        GlMesh& mesh = Cached({kBox, 0, 0, 0, 0}, fresh);
        if (fresh) {
            UnitBox(p, n, t);
            mesh.Upload(p, n, {}, {}, t, false);
            ++uploads_;
        }
        return &mesh;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        local = glm::translate(Matrix4x4(1.0f), sphere->center());
        GlMesh& mesh = Cached({kSphere, sphere->radius(), 0, 0, 0}, fresh);
        if (fresh) {
            Capsule(sphere->radius(), 0.0f, p, n, t);
            mesh.Upload(p, n, {}, {}, t, false);
            ++uploads_;
        }
        return &mesh;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // Direction 0 is x, 1 y, 2 z; the shape is made along y and turned.
        local = glm::translate(Matrix4x4(1.0f), capsule->center());
        // The turn is applied before the translation, so the capsule rotates about its own centre.
        if (capsule->direction() == 0) local = glm::rotate(local, 1.5707963f, Vector3(0, 0, 1));
        if (capsule->direction() == 2) local = glm::rotate(local, 1.5707963f, Vector3(1, 0, 0));
        // Height includes both caps: height 2 and radius 0.5 leave half = 0.5. A height below the
        // diameter clamps to 0 and gives a sphere.
        const float half = std::max(0.0f, capsule->height() * 0.5f - capsule->radius());
        GlMesh& mesh = Cached({kCapsule, capsule->radius(), half, 0, 0}, fresh);
        if (fresh) {
            Capsule(capsule->radius(), half, p, n, t);
            mesh.Upload(p, n, {}, {}, t, false);
            ++uploads_;
        }
        return &mesh;
    }
    if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
        const CollisionMesh* source = meshCollider->sharedMesh();
        if (!source) return nullptr;
        local = Matrix4x4(1.0f);
        // Keyed by the source's instance ID, so its vertices are read only on the first request
        // for that ID.
        GlMesh& mesh = Cached({kMesh, 0, 0, 0, source->GetInstanceID()}, fresh);
        if (fresh) {
            for (std::uint32_t i : source->triangles()) t.push_back(static_cast<int>(i));
            mesh.Upload(source->vertices(), {}, {}, {}, t, false);
            ++uploads_;
        }
        return &mesh;
    }
    return nullptr;
}

}  // namespace engine::platform
