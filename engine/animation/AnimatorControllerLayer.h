/*
 * Describes one layer of the graph: its states, its any-state transitions and the weight it starts
 * with.
 */
#pragma once
#include "engine/animation/AnimatorState.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool iKPass = false;
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    std::string defaultState;  // first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // Returns an index into states, or -1 when no name matches.
    int FindState(const std::string& stateName) const;
};

}  // namespace engine
