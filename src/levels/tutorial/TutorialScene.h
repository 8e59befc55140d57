#pragma once
// The tutorial scene "Tutorial_v2" built from its content ("Tutorial/Tutorial_v2"): the switched-off
// level manager with the rider's template point, the scoring, the two terrain builders with their
// roots, the queues and their steps (texts, counts, controls by object name, trigger volumes by x on
// the track, hint texts), the task list and the closing text, and the controller that plays them.
// The riding controls are built before it: steps find their controls by name. What the content lacks
// or gives wrong is logged and takes a default; a step of an unknown kind is left out.
#include <nlohmann/json_fwd.hpp>

namespace mx {

class TutorialController;

class TutorialScene {
public:
    static constexpr const char* ContentAsset = "Tutorial/Tutorial_v2";

    TutorialScene() = delete;
    // From the shipped content; null when it is missing or not an object.
    static TutorialController* Build();
    static TutorialController* Build(const nlohmann::json& description);
};

}  // namespace mx
