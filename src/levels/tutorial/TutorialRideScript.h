#pragma once
// The scripted player of the tutorial scene: follows what each step asks (TutorialEvent::ExpectedInput)
// as a player would: taps the shown control of a press step through the UI, rides on with the riding's
// scripted keys otherwise, and flips backwards off the jumps of a backflip step. The main job and the
// tutorial tests play the tutorial with it.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/tutorial/TutorialEvent.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RideScript.h"

namespace mx {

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

    engine::Ref<RideScript> _script;
    engine::Ref<CoreMX> _rider;
    engine::Ref<TutorialEvent> _step;
    int _framesSincePress = 0;
    int _presses = 0;
};

}  // namespace mx
