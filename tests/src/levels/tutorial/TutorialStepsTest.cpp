// The tutorial's queues, steps and controller on a canvas of their own, without terrains or rider: the
// states a queue goes through, triggers and inputs that complete only their own step, and the time
// freeze lifted on every way out of a pause step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestDriver.h"
#include "src/levels/tutorial/TriggerEnterEvent.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/levels/tutorial/TutorialTaskManager.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/levels/tutorial/events/ButtonClickEvent.h"
#include "src/levels/tutorial/events/JoystickEvent.h"
#include "src/levels/tutorial/events/SliderClickEvent.h"
#include "src/levels/tutorial/events/WaitForSecondsEvent.h"
#include "src/riding/TrickJoystik.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

// Builds queues, steps and a controller in code, then drives them by stepping frames, tapping
// controls or invoking triggers directly. Step puts one component on a new object, Controller
// wires a list of steps into a running queue, and queue_ keeps that queue so a test can follow
// CurrentEvent and CompletedEvents. The step-kind test bypasses the controller and calls
// StartEvent itself, while the others let the controller start the steps once frames run. The time
// scale is state shared by the whole process, so it is put back to 1 after every test.
class TutorialStepsTest : public CanvasFixture {
protected:
    // A failed ASSERT ends a test at once, possibly while a pause step holds the scale at 0.
    // Resetting it here, before the base fixture closes down, keeps a frozen clock from reaching
    // the next test.
    void TearDown() override {
        engine::Time::set_timeScale(1.0f);
        CanvasFixture::TearDown();
    }

    template <class T>
    T* Step(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // A controller playing one queue of `steps`; it starts on the next frame.
    TutorialController* Controller(const std::vector<TutorialEvent*>& steps) {
        engine::GameObject* q = engine::GameObject::Create("Queue");
        // The object stays inactive until its steps are in, so code that runs on activation finds
        // a filled EventsArray and not an empty one.
        q->SetActive(false);
        queue_ = q->AddComponent<TutorialEventQueue>();
        // The order of this vector is the order of play: the first entry becomes CurrentEvent
        // first, and CompletedEvents fills in the same order.
        for (TutorialEvent* s : steps) queue_->EventsArray.emplace_back(s);
        q->SetActive(true);
        engine::GameObject* host = engine::GameObject::Create("TutorialController");
        // Held inactive for the same reason as the queue: EventQueues and TaskManager must both be
        // set before the controller wakes.
        host->SetActive(false);
        auto* controller = host->AddComponent<TutorialController>();
        controller->EventQueues = {engine::Ref<TutorialEventQueue>(queue_)};
        auto* tasks = engine::GameObject::Create("Tasks")->AddComponent<TutorialTaskManager>();
        controller->TaskManager = tasks;
        host->SetActive(true);
        return controller;
    }

    // A pause step waiting for a press on a button of the canvas.
    ButtonClickEvent* PauseStep(engine::Button*& button) {
        // The button goes back to the caller through the reference, because the ways out of a
        // pause need it to tap or to destroy.
        button = Box("Accel", {100.0f, 100.0f})->gameObject()->AddComponent<engine::Button>();
        auto* step = Step<ButtonClickEvent>("Pause");
        step->NeedPause = true;
        // With this false the step completes on the press; with true it waits for the click. The
        // table of step kinds below runs both.
        step->isUIButton = false;
        step->_buttons = {engine::Ref<engine::Button>(button)};
        step->_objectToShow = {engine::Ref<engine::GameObject>(engine::GameObject::Create("Hint"))};
        return step;
    }

    // Points at the queue made by the latest Controller call, without owning it. It is null before
    // the first call and dangles once that queue's object is destroyed, so read it before any
    // clean-up.
    TutorialEventQueue* queue_ = nullptr;
};

// Turns the captured log into the list of states entered, oldest first: a line "State:
// SetEventState" yields "SetEventState", and other lines are dropped.
std::vector<std::string> States(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines()) {
        // A search limited to position 0 can match only at the start of the line, and 7 is the
        // length of the "State: " prefix.
        if (line.text.rfind("State: ", 0) == 0) out.push_back(line.text.substr(7));
    }
    return out;
}

TEST_F(TutorialStepsTest, AQueueOfThreeStepsGoesThroughTheStatesInOrder) {
    // The capture has to exist before the controller does, or the earliest states would be missing
    // from the list.
    engine::LogCapture log;
    std::vector<TutorialEvent*> steps;
    for (const char* name : {"A", "B", "C"}) {
        auto* wait = Step<WaitForSecondsEvent>(name);
        wait->Seconds = 0.2f;
        wait->EventDescription = name;
        steps.push_back(wait);
    }
    Controller(steps);
    // Three waits of 0.2 s need 0.6 s of game time. The wait case further down expects 22 frames
    // to cover a full second, so 30 frames leave room for the state changes between steps.
    Frames(30);
    // SetEventState appears four times for three steps: once to start each step, and once more
    // when it finds the queue used up and leads on to CompleteTutorialState.
    const std::vector<std::string> expected = {
        "Initialize",         "BuildTutorialLevel",    "PrepareRaceState",   "StartRaceState", "SetEventState",
        "AwaitingEventState", "SetEventState",         "AwaitingEventState", "SetEventState",  "AwaitingEventState",
        "SetEventState",      "CompleteTutorialState", "TutorialFinish"};
    EXPECT_EQ(States(log), expected);
    ASSERT_EQ(queue_->CompletedEvents.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(queue_->CompletedEvents[i].Get(), steps[i]);
    // The task list struck the last step through and cleared itself when the queue ran out.
    EXPECT_EQ(TutorialController::Instance()->TaskManager->Text(), "");
}

TEST_F(TutorialStepsTest, ATriggerCompletesOnlyItsOwnStep) {
    auto* first = Step<TriggerEnterEvent>("First");
    auto* second = Step<TriggerEnterEvent>("Second");
    auto* a = engine::GameObject::Create("TriggerA")->AddComponent<TutorialCustomTrigger>();
    auto* b = engine::GameObject::Create("TriggerB")->AddComponent<TutorialCustomTrigger>();
    first->CompleteTrigger = {engine::Ref<TutorialCustomTrigger>(a)};
    second->CompleteTrigger = {engine::Ref<TutorialCustomTrigger>(b)};
    Controller({first, second});
    Frames(2);
    ASSERT_EQ(queue_->CurrentEvent.Get(), first);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // This trigger belongs to the second step, which has not started, so invoking it must neither
    // advance the queue nor count in advance for later.
    b->EnterTriggerAction.Invoke();
    EXPECT_EQ(queue_->CurrentEvent.Get(), first);
    // No frame runs between this call and the check after it: completing a step moves the queue on
    // inside the trigger's own callback.
    a->EnterTriggerAction.Invoke();
    ASSERT_EQ(queue_->CurrentEvent.Get(), second);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // hidden and unhooked once its step is done
    a->EnterTriggerAction.Invoke();
    EXPECT_EQ(queue_->CurrentEvent.Get(), second);
    b->EnterTriggerAction.Invoke();
    EXPECT_EQ(queue_->CompletedEvents.size(), 2u);
}

// Each kind of step started on its own: the wrong input leaves it waiting, its own input completes it.
TEST_F(TutorialStepsTest, EachStepKindCompletesOnItsOwnInputAndNotAnothers) {
    // The three controls are 100 by 100 and stand at x -300, x 300 and y 400, so they do not
    // overlap and a tap on one cannot land on another.
    engine::Button* asked =
        Box("Asked", {100.0f, 100.0f}, nullptr, {-300.0f, 0.0f})->gameObject()->AddComponent<engine::Button>();
    engine::Button* other =
        Box("Other", {100.0f, 100.0f}, nullptr, {300.0f, 0.0f})->gameObject()->AddComponent<engine::Button>();
    engine::Slider* slider =
        Box("Slider", {100.0f, 100.0f}, nullptr, {0.0f, 400.0f})->gameObject()->AddComponent<engine::Slider>();
    auto* joystick = engine::GameObject::Create("Joystick")->AddComponent<TrickJoystik>();
    const auto hint = [] {
        return TutorialObjectList{engine::Ref<engine::GameObject>(engine::GameObject::Create("Hint"))};
    };
    // Returns a factory and not a step. The flag is captured by value because the parameter is
    // gone by the time the factory runs; the rest is captured by reference and outlives the loop.
    const auto button = [&](bool click) {
        return [&, click]() -> TutorialEvent* {
            auto* s = Step<ButtonClickEvent>("Button");
            s->isUIButton = click;
            s->_buttons = {engine::Ref<engine::Button>(asked)};
            s->_objectToShow = hint();
            return s;
        };
    };
    const auto stick = [&](JoystickEvent::JoystickEventType type) {
        return [&, type]() -> TutorialEvent* {
            auto* s = Step<JoystickEvent>("Joystick");
            s->_trickJoystik = joystick;
            s->_eventType = type;
            return s;
        };
    };
    const auto tap = [](engine::Component* c) { return [c] { engine::UiTestDriver::Tap(c); }; };
    // Steps are made inside the loop, not when the table is filled, so a single step is listening
    // at a time.
    struct Case {
        const char* kind;
        std::function<TutorialEvent*()> make;
        std::function<void()> wrong;
        std::function<void()> right;
    };
    const Case cases[] = {
        {"button on its click", button(true), tap(other), tap(asked)},
        {"button on its press", button(false), tap(slider), tap(asked)},
        {"slider",
         [&]() -> TutorialEvent* {
             auto* s = Step<SliderClickEvent>("Slider");
             s->_sliders = {engine::Ref<engine::Slider>(slider)};
             s->_objectToShow = hint();
             return s;
         },
         tap(asked), tap(slider)},
        {"joystick tap", stick(JoystickEvent::JoystickEventType::singleTap), [&] { joystick->DoubleTapEvent.Invoke(); },
         [&] { joystick->TapEvent.Invoke(); }},
        {"joystick double tap", stick(JoystickEvent::JoystickEventType::doubleTap),
         [&] { joystick->TapEvent.Invoke(); }, [&] { joystick->DoubleTapEvent.Invoke(); }},
        {"joystick release", stick(JoystickEvent::JoystickEventType::pointerUp), [&] { joystick->TapEvent.Invoke(); },
         [&] { joystick->PointerUpEvent.Invoke(); }},
        {"wait",
         [&]() -> TutorialEvent* {
             auto* s = Step<WaitForSecondsEvent>("Wait");
             // The wrong input here is too little time: 10 frames must fall short of this second,
             // and the 12 that follow must carry it past.
             s->Seconds = 1.0f;
             return s;
         },
         [&] { Frames(10); }, [&] { Frames(12); }},
    };
    for (const Case& c : cases) {
        TutorialEvent* step = c.make();
        step->ProgressMaxCount = 1;
        int completed = 0;
        // Counts completions instead of setting a flag, so that a step completing twice would show
        // up as 2.
        step->EventCompleteAction.Add([&completed] { ++completed; });
        step->StartEvent();
        c.wrong();
        EXPECT_EQ(completed, 0) << c.kind;
        c.right();
        EXPECT_EQ(completed, 1) << c.kind;
        c.right();  // unhooked: a second input completes nothing more
        EXPECT_EQ(completed, 1) << c.kind;
        // Input steps count their one input towards ProgressMaxCount, while a wait ends by the
        // clock and leaves the count at 0. The std::string makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(step->ProgressCount, c.kind == std::string("wait") ? 0 : 1) << c.kind;
        // The cases share the asked button and the joystick, so the finished step must be gone
        // before the next case uses them.
        engine::Object::DestroyImmediate(step->gameObject());
    }
}

// A pause step stops time; the press, a crash, the end of the tutorial, the step skipped because its
// control went, and the scene going all start it again.
TEST_F(TutorialStepsTest, EveryWayOutOfAPauseStepRestoresTheTimeScale) {
    struct Case {
        const char* way;
        std::function<void(TutorialController&, engine::Button&)> out;
    };
    const Case cases[] = {
        {"press", [](TutorialController&, engine::Button& b) { engine::UiTestDriver::Tap(&b); }},
        {"crash", [](TutorialController& c, engine::Button&) { c.PlayerCrash(); }},
        {"finish", [](TutorialController& c, engine::Button&) { c.LoadMenuScene(); }},
        {"skip",
         [this](TutorialController&, engine::Button& b) {
             engine::Object::DestroyImmediate(b.gameObject());
             // Game time stands still while frozen, so the wait is bounded by 200 steps and not by
             // seconds. It stops at the first step that finds the scale off 0.
             for (int i = 0; i < 200 && engine::Time::timeScale() == 0.0f; ++i) runtime_->Step();
         }},
        {"scene change",
         [](TutorialController& c, engine::Button&) { engine::Object::DestroyImmediate(c.gameObject()); }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::Button* button = nullptr;
        ButtonClickEvent* step = PauseStep(button);
        TutorialController* controller = Controller({step});
        Frames(2);
        // Without proof that time had stopped, the checks after the way out would pass even if the
        // step had not paused anything.
        ASSERT_EQ(engine::Time::timeScale(), 0.0f) << c.way;
        ASSERT_TRUE(TutorialTimeFreeze::IsFrozen()) << c.way;
        c.out(*controller, *button);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.way;
        EXPECT_FALSE(TutorialTimeFreeze::IsFrozen()) << c.way;
        // A skipped step still lands in CompletedEvents, so the queue can run to its end; the
        // warning is what tells it from a step the player completed.
        if (std::string(c.way) == "skip") {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "can no longer complete; it is skipped"));
            EXPECT_EQ(queue_->CompletedEvents.size(), 1u);
        }
        // Clears the pass's root objects, inactive ones included, so the next pass starts without
        // an old controller or queue. The canvas stays because the fixture and the next button
        // need it.
        for (engine::GameObject* go : engine::Object::FindObjectsOfType<engine::GameObject>(true)) {
            if (go != canvas_->gameObject() && go->transform()->parent() == nullptr)
                engine::Object::DestroyImmediate(go);
        }
        Frames(1);
    }
}

}  // namespace
}  // namespace mx::test
