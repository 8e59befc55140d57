/*
 * Measures ground height with a downward ray and derives the slope from two such heights.
 */
#include "src/levels/track/TrackGround.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "src/riding/RidingLayers.h"

namespace mx {

namespace {
constexpr float kRayTop = 500.0f;
constexpr float kHalfStep = 0.25f;  // finer than a bump, coarser than a triangle's sliver
}  // namespace

std::optional<float> TrackGround::HeightAt(float x) {
    engine::RaycastHit hit;
    // The ray starts at y = 500 and runs 1000 units, so it finds ground down to y = -500.
    if (!engine::Physics::Raycast(engine::Vector3(x, kRayTop, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                  2.0f * kRayTop, 1 << RidingLayers::Ground, engine::QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return hit.point().y;
}

float TrackGround::SlopeAt(float x) {
    const auto a = HeightAt(x - kHalfStep);
    const auto b = HeightAt(x + kHalfStep);
    if (!a || !b) return 0.0f;
    // Heights 1.0 and 1.5 give atan2(0.5, 0.5), which is 45 degrees.
    return std::atan2(*b - *a, 2.0f * kHalfStep) * engine::Mathf::Rad2Deg;
}

}  // namespace mx
