/*
 * Holds one test a transition makes on a named parameter, with threshold for the numeric modes.
 */
#pragma once
#include <string>

namespace engine {

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

}  // namespace engine
