#pragma once
// The scripted player of the tutorial scene: follows what each step asks (TutorialEvent::ExpectedInput)
// as a player would: taps the shown control of a press step through the UI, rides on with the riding's
// scripted keys otherwise, and flips backwards off the jumps of a backflip step. The main job and the
// tutorial tests play the tutorial with it. In a lessons level (TutorialScenarioManager1) it reads the
// intro and end texts and taps their button, gives a shown hint the press it waits for (letting go of
// the riding keys first, so that the press is a new one) and flips backwards while the backflip hint
// is up.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RideScript.h"
#include "src/levels/tutorial/first/TutorialView.h"

namespace mx {

class TutorialScenarioManager1;

class TutorialRideScript final : public engine::MonoBehaviour {
public:
    static constexpr float kRideSpeed = 12.0f;  // m/s on the lesson runs
    static constexpr float kFlipSpeed = 16.0f;  // m/s onto a kicker for a backflip
    // Frames between two presses of the same control while its step still waits.
    static constexpr int kPressRepeatFrames = 30;

    RideScript* script() const { return _script.Get(); }
    int presses() const { return _presses; }

    void Awake() override;
    void Update() override;

private:
    void Press(const TutorialInput& input);
    void PlayLessons(TutorialScenarioManager1& lessons);
    void PressFor(const TutorialView& hint);

    engine::Ref<RideScript> _script;
    engine::Ref<CoreMX> _rider;
    engine::Ref<TutorialEvent> _step;
    int _framesSincePress = 0;
    int _presses = 0;
    engine::Ref<TutorialView> _hint;
    int _heldKey = -1;  // the key held for a hint, -1 none
};

}  // namespace mx
