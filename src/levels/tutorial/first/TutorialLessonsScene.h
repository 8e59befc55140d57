#pragma once
// The lessons tutorial scene built from its content ("Tutorial/<scene name>"): on top of the track
// scene's objects (level manager, clock, scoring, start, builders: the lesson track named by the
// content), the intro panel with its start and end texts and button, the verdict panels, the lesson
// hints with their trigger volumes by x on the track, the backflip counter of a lesson that has one,
// the control-side pictures, the extra end texts of a new player and the lesson manager. The first
// race waits for the intro, which begins when the track stands. What the content lacks or gives
// wrong is logged and takes a default; a lesson of an unknown type is left out.
#include <nlohmann/json_fwd.hpp>

namespace mx {

class TutorialScenarioManager1;

class TutorialLessonsScene {
public:
    static constexpr const char* ContentAsset = "Tutorial/Tutorial_Lessons";

    TutorialLessonsScene() = delete;
    // After TrackSceneObjects::Build and the riding controls; null when the content is missing.
    static TutorialScenarioManager1* Build();
    static TutorialScenarioManager1* Build(const nlohmann::json& description);
};

}  // namespace mx
