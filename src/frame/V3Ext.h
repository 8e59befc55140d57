#pragma once

#include <glm/vec3.hpp>

namespace mx {

// Angle-aware vector interpolation: each axis is an angle in degrees and moves the shortest way round.
class V3Ext {
public:
    V3Ext() = delete;

    // t clamped to 0..1.
    static glm::vec3 LerpAngles(const glm::vec3& from, const glm::vec3& to, float t);
    // Each axis moves toward its target by at most maxDelta degrees.
    static glm::vec3 MoveTowardsAngles(const glm::vec3& from, const glm::vec3& to, float maxDelta);
};

}  // namespace mx
