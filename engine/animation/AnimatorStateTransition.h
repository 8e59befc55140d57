#pragma once
#include "engine/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

struct AnimatorStateTransition {
    // Name of the destination state in the same layer; "Exit" returns to the layer's default state.
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;         // normalized time of the source state
    bool hasFixedDuration = true;  // duration in seconds, else a fraction of the source state's length
    float duration = 0.0f;
    float offset = 0.0f;               // normalized start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

}  // namespace engine
