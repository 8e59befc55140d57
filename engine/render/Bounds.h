#pragma once
// Axis-aligned box given by centre and half extents.
#include "engine/core/MathTypes.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void set_size(const Vector3& s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx);
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& b) const;
    // World box around this local box under a transform matrix.
    Bounds Transformed(const Matrix4x4& m) const;
    bool operator==(const Bounds& o) const = default;
};

}  // namespace engine
