#pragma once
// Holds where the race's start sequence stands and does what entering a state does: the one-shot state
// events with their start sounds, the intro's end and the riders' start animations. The scenario of the
// discipline moves it on each frame; driving is allowed only in InRace.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/race/InitialRaceState.h"
#include "src/race/start/IsReadyToRace.h"

namespace mx {

class InitialRaceBehaviour : public engine::MonoBehaviour {
public:
    InitialRaceBehaviour();
    InitialRaceBehaviour(const InitialRaceBehaviour& other) = default;

    // The registered one, else the first in the scene; null when there is none.
    static InitialRaceBehaviour* Instance();
    static bool IsAlive();

    InitialRaceState CurrentInitialRaceState() const { return _currentInitialRaceState; }
    IsReadyToRace* PlayerIsReadyToRace() const { return _playerIsReadyToRace.Get(); }
    engine::Animator* PlayerAnimator() const { return _playerAnimator.Get(); }
    bool IsTutorialLevel() const { return isTutorialLevel; }
    bool AllowWheelsAccelleration() const { return _currentInitialRaceState == InitialRaceState::InRace; }

    // The only way the state changes once awake.
    void SetRaceState(InitialRaceState raceState);
    // The intro camera's call when the intro is skipped or over.
    void SkipIntro();
    void PlayStartAnimations();
    void OnInstantiatePlayer();

    bool DebugFMX = false;
    bool DebugLockStart = false;   // stays in GreenState
    bool isTutorialLevel = false;  // shortened timings, no start sounds, no banner

    engine::Event<> IntroSkipped;
    engine::Event<> StartSelectTurnEvent;
    engine::Event<> RedStateEvent;
    engine::Event<> GreenStateEvent;
    engine::Event<> RoundTitleTransition;
    // Every state entered, for the log and the HUD.
    engine::Event<InitialRaceState> StateChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Listen();
    void PlaySound(const std::string& name) const;
    engine::Routine GhostStartAnimation(engine::Ref<engine::Animator> animator, float delay);

    InitialRaceState _currentInitialRaceState = InitialRaceState::None;
    engine::Ref<IsReadyToRace> _playerIsReadyToRace;
    engine::Ref<engine::Animator> _playerAnimator;
    bool startSelectTurnCalled = false;
    bool redStateCalled = false;
    bool greenStateCalled = false;
    bool roundTitleTransitionCalled = false;
    bool _listening = false;

    static inline engine::Ref<InitialRaceBehaviour> _instance;
};

}  // namespace mx
