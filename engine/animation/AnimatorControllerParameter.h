/*
 * Describes one parameter by name, type and starting values, which playback copies when it binds.
 */
#pragma once
#include <string>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Set by AddParameter from the name.
    int nameHash = 0;
};

}  // namespace engine
