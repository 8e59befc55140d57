#pragma once
// The FMX training scene "Practice_1" built from its content ("Training/Practice_1"): on top of the
// track scene's objects (level manager, clock, scoring, start, builders: the training track named by
// the content), the race lines, the line's own finish, the choice panel with the ramp, start and
// dirt buttons, the result panel with its two restarts, and the training loop. The first race waits
// for the player's start. What the content lacks or gives wrong is logged and takes a default.
#include <nlohmann/json_fwd.hpp>

namespace mx {

class TrainingScenarioManager1;

class TrainingScene {
public:
    static constexpr const char* ContentAsset = "Training/Practice_1";

    TrainingScene() = delete;
    // After TrackSceneObjects::Build and the riding controls; null when the content is missing.
    static TrainingScenarioManager1* Build();
    static TrainingScenarioManager1* Build(const nlohmann::json& description);
};

}  // namespace mx
