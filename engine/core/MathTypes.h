#pragma once
// Vector and rotation types of the engine: plain glm types under engine-style names.
// Conventions: y is up, +z is forward, +x is right; angles in the API are degrees.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;  // constructor order is (w, x, y, z)
using Matrix4x4 = glm::mat4;

}  // namespace engine
