#pragma once
// Key frames of one bone's local transform, addressed by its path under the animated
// object ("Hips/Spine/Head"); empty key lists leave that channel alone.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BonePoseSample {
    std::optional<glm::vec3> localPosition;
    std::optional<glm::quat> localRotation;
    std::optional<glm::vec3> localScale;

    // Blends other over this by weight; channels missing on one side take the other's.
    void BlendTowards(const BonePoseSample& other, float weight);
};

struct BoneCurve {
    std::string path;
    std::vector<std::pair<float, glm::vec3>> positionKeys;
    std::vector<std::pair<float, glm::quat>> rotationKeys;
    std::vector<std::pair<float, glm::vec3>> scaleKeys;

    BonePoseSample Sample(float time) const;
};

}  // namespace engine
