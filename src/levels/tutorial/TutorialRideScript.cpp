/*
 * Plays the tutorial without a human: once a frame Update decides from the current step or hint
 * whether to ride, flip or press. With a TutorialController present it follows the current step of
 * the controller's queue; without one it hands the frame to PlayLessons, which plays a lessons
 * level. Both paths give the current rider to the same RideScript and pace their presses with one
 * frame counter, _framesSincePress, which is set anew when the step or hint changes.
 */
#include "src/levels/tutorial/TutorialRideScript.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/TrackGround.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/levels/tutorial/first/CheckBackflipTutorial.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"

namespace mx {

void TutorialRideScript::Awake() {
    _script = gameObject()->AddComponent<RideScript>();
    _script->targetSpeed = kRideSpeed;
    _script->airMode = RideScript::AirMode::Level;
    _script->groundSlope = [](float x) { return TrackGround::SlopeAt(x); };
}

namespace {
bool AnyShown(const TutorialObjectList& objects) {
    for (const auto& ref : objects) {
        if (const engine::GameObject* o = ref.Get(); o != nullptr && o->activeInHierarchy()) return true;
    }
    return false;
}
}  // namespace

void TutorialRideScript::Update() {
    TutorialController* controller = TutorialController::Instance();
    if (controller == nullptr) {
        if (auto* lessons = engine::Object::FindObjectOfType<TutorialScenarioManager1>()) PlayLessons(*lessons);
        return;
    }
    RideScript* script = _script.Get();
    CoreMX* core = controller->PlayerCore();
    // Drive is called once per rider. The tutorial destroys its player after a queue and makes
    // another for the next, so the rider has to be compared each frame.
    if (script != nullptr && core != nullptr && core != _rider.Get()) {
        _rider = core;
        script->Drive(core);
    }
    const TutorialEventQueue* queue = controller->CurentEventQueue.Get();
    TutorialEvent* step = queue != nullptr ? queue->CurrentEvent.Get() : nullptr;
    if (step != _step.Get()) {
        _step = step;
        // Starts at the limit so that a new step is pressed in the same frame: 30 becomes 31,
        // which is above 30. After that press the count restarts at 0 and the next one comes 31
        // frames later.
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
    // Presses the first control that is shown and stops there; when none is shown nothing is
    // pressed and the count of presses stays as it was.
    for (const auto& ref : input.controls) {
        const engine::GameObject* control = ref.Get();
        if (control == nullptr || !control->activeInHierarchy()) continue;
        ++_presses;
        engine::Debug::Log("Tutorial rider: presses " + control->name());
        // A double tap is this tap plus the one below, both within one frame.
        if (input.gesture == TutorialInput::Gesture::DoubleTap) engine::UiTestDriver::Tap(control);
        engine::UiTestDriver::Tap(control);
        return;
    }
}

}  // namespace mx

namespace mx {

void TutorialRideScript::PlayLessons(TutorialScenarioManager1& lessons) {
    RideScript* script = _script.Get();
    const LevelManager* level = LevelManager::Instance();
    CoreMX* core = level != nullptr ? dynamic_cast<CoreMX*>(level->PlayerCore()) : nullptr;
    if (script != nullptr && core != nullptr && core != _rider.Get()) {
        _rider = core;
        script->Drive(core);
    }
    // The intro's texts and, after a good run, the end texts are read on with their button.
    const bool reading = (!lessons._isRaceStarted && AnyShown(lessons.StartTextObjs)) ||
                         (lessons.IsShowingEndTexts() && !lessons.IsOver());
    engine::Button* button = lessons.StartBtn.Get();
    // The increment stands last in the condition, so frames are counted here only while a text is
    // up and its button is shown.
    if (reading && button != nullptr && button->gameObject()->activeInHierarchy() &&
        ++_framesSincePress > kPressRepeatFrames) {
        _framesSincePress = 0;
        ++_presses;
        engine::Debug::Log("Tutorial rider: presses " + button->gameObject()->name());
        engine::UiTestDriver::Tap(button->gameObject());
    }

    TutorialView* shown = nullptr;
    for (const auto& ref : lessons.Tutorials) {
        if (TutorialView* hint = ref.Get(); hint != nullptr && hint->IsRun) {
            shown = hint;
            break;
        }
    }
    if (shown != _hint.Get()) {
        _hint = shown;
        // The key is let go before the new hint is handled; otherwise it would stay down after the
        // hint that asked for it had gone.
        if (_heldKey >= 0) engine::Input::InjectKey(static_cast<engine::KeyCode>(_heldKey), false);
        _heldKey = -1;
        _framesSincePress = 0;
    }
    const bool flip = shown != nullptr && shown->gameObject()->GetComponent<CheckBackflipTutorial>() != nullptr;
    // Landing and Other hints ask for no key, so the riding script keeps running under them.
    const bool asks = shown != nullptr && shown->TutorialType != TutorialView::TutorialTypes::Landing &&
                      shown->TutorialType != TutorialView::TutorialTypes::Other;
    if (script != nullptr) {
        script->airMode = flip ? RideScript::AirMode::Flip : RideScript::AirMode::Level;
        // The riding script must be on exactly when no key is asked for; it is switched only when
        // the two disagree.
        script->targetSpeed = flip ? kFlipSpeed : kRideSpeed;
        // A hint's press must be a new one: the riding keys are let go while it waits.
        if (script->enabled() == asks) script->set_enabled(!asks);
    }
    if (asks) PressFor(*shown);
}

void TutorialRideScript::PressFor(const TutorialView& hint) {
    const bool lean = hint.TutorialType == TutorialView::TutorialTypes::Lean;
    const engine::KeyCode key = lean ? engine::KeyCode::LeftArrow : engine::KeyCode::UpArrow;
    ++_framesSincePress;
    // After a new hint the count goes 1, 2, 3 and the key goes down on the third frame, which
    // leaves the riding keys time to be released. It is held until the count reaches 31, let go,
    // and pressed again three frames later if the hint is still up.
    if (_heldKey < 0 && _framesSincePress > 2) {
        engine::Input::InjectKey(key, true);
        _heldKey = static_cast<int>(key);
        _framesSincePress = 0;
        ++_presses;
        engine::Debug::Log("Tutorial rider: presses " + std::string(lean ? "lean back" : "the throttle") + " for " +
                           hint.gameObject()->name());
    } else if (_heldKey >= 0 && _framesSincePress > kPressRepeatFrames) {
        engine::Input::InjectKey(static_cast<engine::KeyCode>(_heldKey), false);
        _heldKey = -1;
        _framesSincePress = 0;
    }
}

}  // namespace mx
