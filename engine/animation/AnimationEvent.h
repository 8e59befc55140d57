#pragma once
// A named call placed at a time in a clip; delivered to receivers on the animator's object.
#include <string>

namespace engine {

// Which value the receiving method is called with (fixed when the event is authored).
enum class AnimationEventArgument { None, String, Int, Float, Event };

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    AnimationEventArgument argument = AnimationEventArgument::None;
};

}  // namespace engine
