#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/json/JsonRecord.h"

namespace mx {

// A replay sample position. Building one rounds each axis to 2 decimals, ties to even, so every
// client writes the same digits; reading from JSON keeps the values as written.
struct SerializableVector2 {
    float x = 0.0f;
    float y = 0.0f;

    SerializableVector2() = default;
    SerializableVector2(float rX, float rY);
    explicit SerializableVector2(const glm::vec3& v);

    // The rounding of one axis: to double, times 100, nearest integer with ties to even, back.
    static float Round(float value);

    glm::vec2 ToVector2() const { return {x, y}; }
    glm::vec3 ToVector3() const { return {x, y, 0.0f}; }
    explicit operator glm::vec2() const { return ToVector2(); }
    explicit operator glm::vec3() const { return ToVector3(); }

    bool operator==(const SerializableVector2&) const = default;
};
MX_JSON_RECORD(SerializableVector2, x, y)

}  // namespace mx
