#include "src/levels/tutorial/TutorialRideScript.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "src/levels/track/TrackGround.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"

namespace mx {

void TutorialRideScript::Awake() {
    _script = gameObject()->AddComponent<RideScript>();
    _script->targetSpeed = kRideSpeed;
    _script->airMode = RideScript::AirMode::Level;
    _script->groundSlope = [](float x) { return TrackGround::SlopeAt(x); };
}

void TutorialRideScript::Update() {
    TutorialController* controller = TutorialController::Instance();
    if (controller == nullptr) return;
    RideScript* script = _script.Get();
    CoreMX* core = controller->PlayerCore();
    if (script != nullptr && core != nullptr && core != _rider.Get()) {
        _rider = core;
        script->Drive(core);
    }
    const TutorialEventQueue* queue = controller->CurentEventQueue.Get();
    TutorialEvent* step = queue != nullptr ? queue->CurrentEvent.Get() : nullptr;
    if (step != _step.Get()) {
        _step = step;
        _framesSincePress = kPressRepeatFrames;
    }
    if (step == nullptr) return;
    const TutorialInput input = step->ExpectedInput();
    if (script != nullptr) {
        const bool flip = input.kind == TutorialInput::Kind::Backflip;
        script->airMode = flip ? RideScript::AirMode::Flip : RideScript::AirMode::Level;
        script->targetSpeed = flip ? kFlipSpeed : kRideSpeed;
    }
    if (input.kind == TutorialInput::Kind::Press && ++_framesSincePress > kPressRepeatFrames) {
        _framesSincePress = 0;
        Press(input);
    }
}

void TutorialRideScript::Press(const TutorialInput& input) {
    for (const auto& ref : input.controls) {
        const engine::GameObject* control = ref.Get();
        if (control == nullptr || !control->activeInHierarchy()) continue;
        ++_presses;
        engine::Debug::Log("Tutorial rider: presses " + control->name());
        if (input.gesture == TutorialInput::Gesture::DoubleTap) engine::UiTestDriver::Tap(control);
        engine::UiTestDriver::Tap(control);
        return;
    }
}

}  // namespace mx
