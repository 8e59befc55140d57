#pragma once
// Solid shapes for physics colliders that have no renderer of their own, so a scene built only
// from colliders (a test track, a bike before its art exists) can still be seen and ridden.
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/MathTypes.h"
#include "engine/platform/GlMesh.h"

namespace engine {
class Collider;
}

namespace engine::platform {

class ColliderShapes {
public:
    // The shape of `collider` in its object's local space, with the matrix that places it relative
    // to the object; null for a kind without a shape.
    GlMesh* Shape(const Collider& collider, Matrix4x4& local);
    int uploads() const { return uploads_; }

private:
    GlMesh& Cached(const std::tuple<int, float, float, float, int>& key, bool& fresh);
    std::map<std::tuple<int, float, float, float, int>, std::unique_ptr<GlMesh>> shapes_;
    int uploads_ = 0;
};

}  // namespace engine::platform
