#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A one-parameter blend of clips (variant sets indexed by a float parameter).
struct BlendTree1D {
    std::string parameter;
    std::vector<std::pair<float, std::shared_ptr<AnimationClip>>> children;  // (threshold, clip), thresholds ascending

    // Weight per child for a parameter value: the two neighbours share it linearly.
    std::vector<float> Weights(float value) const;
    // The child with the largest weight (its events are the ones sent), -1 when empty.
    int Dominant(float value) const;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;  // may be empty: the state then lasts one second
    std::optional<BlendTree1D> blendTree;   // used instead of motion when set
    float speed = 1.0f;
    std::string speedParameter;  // float parameter multiplied into speed when set
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    // Type names of state behaviours, made per animator from the registry.
    std::vector<std::string> behaviours;
};

}  // namespace engine
