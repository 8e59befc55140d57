#pragma once
// One queue of tutorial steps: the steps in playing order, refilled each time the component is
// enabled, the current step and the steps played so far, where the rider starts and which terrain
// the queue uses.
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/tutorial/TutorialEvent.h"

namespace mx {

class TutorialEventQueue : public engine::MonoBehaviour {
public:
    TutorialEventQueue() = default;
    TutorialEventQueue(const TutorialEventQueue&) = default;

    // An empty entry ends the queue there.
    std::vector<engine::Ref<TutorialEvent>> EventsArray;
    std::deque<engine::Ref<TutorialEvent>> TutorialEvents;
    engine::Ref<TutorialEvent> CurrentEvent;
    std::vector<engine::Ref<TutorialEvent>> CompletedEvents;
    engine::Vector3 StartPosition{0.0f};
    // 0 the tutorial terrain, 1 the pit terrain, anything else keeps the terrain shown.
    int TerrainCount = 0;
    bool isRestartPositionAfterCrash = false;
    engine::Event<> CurrentEventSeted;
    engine::Event<> CurrentEventComplete;
    engine::Event<> EventQueueComplete;

    // Moves to the next step; false when none is left (the current step stays the last one).
    bool SetNextEvent();

    void OnEnable() override;
};

}  // namespace mx
