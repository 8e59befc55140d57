/*
 * Runs the tutorial as a chain of states, each doing its work in DoAction and then entering the
 * next through Enter. The terrains are built one after the other, each completion event starting
 * the next stage. After that the states loop: a player is placed for the queue, steps are started
 * and awaited until the queue runs out, the player is destroyed, and the next queue begins or the
 * run ends. BuildTutorialLevel and AwaitingEventState move on from event callbacks, so their
 * subscriptions must be removed before they hand over.
 */
#include "src/levels/tutorial/TutorialStates.h"

#include <memory>

#include "engine/core/Debug.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"

namespace mx {

namespace {
// Makes a new state and gives it to the controller. Callers do this as their last act and leave
// their own members alone afterwards.
template <class S>
void Enter(TutorialController& controller) {
    controller.SetState(std::make_unique<S>(controller));
}
}  // namespace

TutorialState::TutorialState(TutorialController& controller) : State(controller), _controller(controller) {}

engine::Routine Initialize::DoAction() {
    Enter<BuildTutorialLevel>(_controller);
    co_return;
}

engine::Routine BuildTutorialLevel::DoAction() {
    if (LevelBuilder* builder = _controller.TutorialLevelBuilder.Get()) {
        // Subscribed before Build is called, so that a build finishing within the call is still
        // noticed.
        _subscription = builder->BuildLevelComplete.Add(
            engine::Delegate<void()>::Lambda([this] { TutorialLevelBuildLevelComplete(); }));
        builder->Build();
    } else {
        engine::Debug::LogError("Tutorial: the scene has no tutorial terrain builder");
        // A missing builder counts as a finished build, so the chain goes on to the pit terrain
        // instead of waiting for an event that cannot come.
        TutorialLevelBuildLevelComplete();
        co_return;
    }
    co_await engine::NextFrame{};
}

void BuildTutorialLevel::TutorialLevelBuildLevelComplete() {
    // The same field next holds the pit's subscription, so the tutorial builder's has to be
    // removed before it is overwritten.
    if (LevelBuilder* builder = _controller.TutorialLevelBuilder.Get())
        builder->BuildLevelComplete.Remove(_subscription);
    if (LevelBuilder* pit = _controller.PitLevelBuilder.Get()) {
        _subscription =
            pit->BuildLevelComplete.Add(engine::Delegate<void()>::Lambda([this] { OnPitLevelBuilderComplete(); }));
        pit->Build();
        return;
    }
    engine::Debug::LogError("Tutorial: the scene has no pit terrain builder");
    OnPitLevelBuilderComplete();
}

void BuildTutorialLevel::OnPitLevelBuilderComplete() {
    if (LevelBuilder* pit = _controller.PitLevelBuilder.Get()) pit->BuildLevelComplete.Remove(_subscription);
    // Both terrains are built by now; this selects the tutorial terrain until the first queue
    // names its own.
    _controller.SetLevelTerrain(0);
    Enter<PrepareRaceState>(_controller);
}

engine::Routine PrepareRaceState::DoAction() {
    TutorialEventQueue* queue = _controller.CurentEventQueue.Get();
    if (queue != nullptr) {
        _controller.SetLevelTerrain(queue->TerrainCount);
        _controller.InstantiatePlayer(queue->StartPosition);
    }
    // Lowered after the terrain is chosen and the player placed, so both happen behind the loading
    // screen.
    if (FakeLoadedScreen* cover = FakeLoadedScreen::Instance()) cover->SetActive(false);
    Enter<StartRaceState>(_controller);
    co_return;
}

engine::Routine StartRaceState::DoAction() {
    _controller.PrepareRace();
    Enter<SetEventState>(_controller);
    co_return;
}

engine::Routine SetEventState::DoAction() {
    _controller.UnwatchStep();
    TutorialEventQueue* queue = _controller.CurentEventQueue.Get();
    if (queue != nullptr && queue->SetNextEvent()) {
        // An empty entry is treated like the end of the queue: with steps A, empty, C, only A is
        // played.
        if (TutorialEvent* step = queue->CurrentEvent.Get()) {
            engine::Debug::Log(std::string("Tutorial: step ") + step->Kind() + " \"" + step->gameObject()->name() +
                               "\"");
            step->PreStartCacheEvent();
            step->StartEvent();
            Enter<AwaitingEventState>(_controller);
            co_return;
        }
    }
    Enter<CompleteTutorialState>(_controller);
}

engine::Routine AwaitingEventState::DoAction() {
    TutorialEventQueue* queue = _controller.CurentEventQueue.Get();
    TutorialEvent* step = queue != nullptr ? queue->CurrentEvent.Get() : nullptr;
    if (step == nullptr) {
        Enter<SetEventState>(_controller);
        co_return;
    }
    _subscription =
        step->EventCompleteAction.Add(engine::Delegate<void()>::Lambda([this] { OnEventCompleteAction(); }));
    _controller.WatchStep(step);
    co_await engine::NextFrame{};
}

void AwaitingEventState::OnEventCompleteAction() {
    TutorialEventQueue* queue = _controller.CurentEventQueue.Get();
    // Removed while the finished step is still the current one; the state entered below moves the
    // queue on, and the step could no longer be reached through it.
    if (TutorialEvent* step = queue != nullptr ? queue->CurrentEvent.Get() : nullptr)
        step->EventCompleteAction.Remove(_subscription);
    _controller.UnwatchStep();
    Enter<SetEventState>(_controller);
}

engine::Routine CompleteTutorialState::DoAction() {
    _controller.StopRace();
    _controller.DestroyPlayer();
    // On success the next queue is current, and PrepareRaceState makes a new player at that
    // queue's start position.
    if (_controller.SetNextEventQueue()) {
        Enter<PrepareRaceState>(_controller);
    } else {
        Enter<TutorialFinish>(_controller);
    }
    co_return;
}

engine::Routine TutorialFinish::DoAction() {
    TutorialTimeFreeze::Lift("the tutorial ended");
    engine::Debug::Log("Tutorial: finished");
    // No further state is entered, so the run rests here.
    co_await engine::NextFrame{};
}

}  // namespace mx
