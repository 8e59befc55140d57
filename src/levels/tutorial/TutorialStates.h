#pragma once
// The tutorial controller's states, in the order of a run: Initialize, BuildTutorialLevel, then per
// queue PrepareRaceState, StartRaceState, (SetEventState, AwaitingEventState) per step, SetEventState,
// CompleteTutorialState; after the last queue TutorialFinish. Each is created anew at each entry and
// makes its transition by entering the next one.
#include "engine/core/Delegate.h"
#include "src/levels/tutorial/State.h"

namespace mx {

class TutorialController;

class TutorialState : public State {
public:
    explicit TutorialState(TutorialController& controller);

protected:
    TutorialController& _controller;
};

class Initialize final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "Initialize"; }
};

class BuildTutorialLevel final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "BuildTutorialLevel"; }

private:
    void TutorialLevelBuildLevelComplete();
    void OnPitLevelBuilderComplete();
    engine::Delegate<void()> _subscription;
};

class PrepareRaceState final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "PrepareRaceState"; }
};

class StartRaceState final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "StartRaceState"; }
};

class SetEventState final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "SetEventState"; }
};

class AwaitingEventState final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "AwaitingEventState"; }

private:
    void OnEventCompleteAction();
    engine::Delegate<void()> _subscription;
};

class CompleteTutorialState final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "CompleteTutorialState"; }
};

class TutorialFinish final : public TutorialState {
public:
    using TutorialState::TutorialState;
    engine::Routine DoAction() override;
    const char* Name() const override { return "TutorialFinish"; }
};

}  // namespace mx
