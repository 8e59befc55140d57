/*
 * Box arithmetic for a Bounds kept as centre and half extents: the tests and the growing methods
 * work on the min and max corners, and SetMinMax turns corners back into the stored form.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    center = (mn + mx) * 0.5f;
    extents = (mx - mn) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

// Adding both corners is enough for the whole box. A default Bounds is a point at the origin, so
// growing from one keeps the origin inside.
void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e(0.0f);
    // Each column is where a local axis lands, so absolute values add up the furthest reach.
    // Extents of 0.5 turned 45 degrees about z give x = 0.5 * 0.707 * 2 = 0.707.
    for (int col = 0; col < 3; ++col) {
        const Vector3 axis = Vector3(m[col]);
        e += glm::abs(axis) * extents[col];
    }
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

}  // namespace engine
