#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion; // may be empty: the state then lasts one second
    float speed = 1.0f;
    std::string speedParameter; // float parameter multiplied into speed when set
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    // Type names of state behaviours, made per animator from the registry.
    std::vector<std::string> behaviours;
};

} // namespace engine
