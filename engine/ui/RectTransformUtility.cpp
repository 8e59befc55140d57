/*
 * Maps screen points onto a rectangle by meeting the +z ray with the rectangle's plane. The world
 * conversion finds the meeting point, the local one carries it into the rectangle's space, and the
 * containment test compares that with rect(), so a rotated or scaled rectangle needs no special
 * case.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              Vector3& world) {
    world = Vector3(screen, 0.f);
    if (!rect || !rect->transform()) return false;
    const Transform* t = rect->transform();
    Vector3 origin = t->position();
    Vector3 normal = t->rotation() * Vector3(0.f, 0.f, 1.f);
    // Ray: p = (sx, sy, 0) + s * (0, 0, 1).
    if (std::fabs(normal.z) < 1e-6f) return false;
    Vector3 p0(screen, 0.f);
    // Solves dot(p0 + s * z - origin, normal) = 0 for s; dividing by normal.z is why a nearly
    // edge-on plane is turned away first.
    float s = glm::dot(origin - p0, normal) / normal.z;
    world = p0 + Vector3(0.f, 0.f, s);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              Vector2& local) {
    local = Vector2(0.f);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    local = Vector2(rect->transform()->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    Rect r = rect->rect();
    // Edges count as inside, so a point on a border shared by two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect) {
    if (!rect || !rect->transform()) return Vector2(0.f);
    Rect r = rect->rect();
    return Vector2(rect->transform()->TransformPoint(Vector3(r.center(), 0.f)));
}

}  // namespace engine
