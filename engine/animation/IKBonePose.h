#pragma once
// World-space pose of one bone as the solvers see it. Solvers work on arrays of
// these where each bone is a descendant of the one before it, so rotating one
// bone carries every later one with it, as the transform hierarchy would.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

struct IKBonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Rotates bone index by q (world space) about its own position; later bones follow.
    static void RotateInChain(std::vector<IKBonePose>& chain, size_t index, const glm::quat& q);
};

}  // namespace engine
