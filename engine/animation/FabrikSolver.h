#pragma once
// FABRIK (forward and backward reaching) chain solver on joint positions.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

struct FabrikSolver {
    struct Settings {
        int iterations = 10;
        float delta = 0.001f;           // stop once the end is this close to the target
        float snapBackStrength = 1.0f;  // pull towards the rest pose before iterating
        std::optional<glm::vec3> pole;
    };

    // joints: positions root..end, rewritten in place. restPositions (optional, same size)
    // is the pose snapped back to first. Returns false (joints untouched) for bad input.
    static bool Solve(std::vector<glm::vec3>& joints, const glm::vec3& target, const Settings& s,
                      const std::vector<glm::vec3>* restPositions = nullptr);
};

}  // namespace engine
