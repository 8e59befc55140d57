/*
 * Runs the state side of the start sequence. Awake registers the instance and begins at
 * CinematicIntro; SkipIntro then moves on to InitStartTextInfo, and later states arrive through
 * SetRaceState. That method fires the one-shot event of a state, plays its sound and reports to
 * StateChanged. The player's readiness and animator are picked up when the level announces the
 * player, so both are null until then.
 */
#include "src/race/start/InitialRaceBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "src/frame/AllServices.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IRaceSounds.h"
#include "src/race/start/IsReadyToRace.h"

namespace mx {

InitialRaceBehaviour::InitialRaceBehaviour() {
    RegisterMethod("SkipIntro", &InitialRaceBehaviour::SkipIntro);
    RegisterMethod("PlayStartAnimations", &InitialRaceBehaviour::PlayStartAnimations);
}

InitialRaceBehaviour* InitialRaceBehaviour::Instance() {
    if (InitialRaceBehaviour* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<InitialRaceBehaviour>();
}

// Looks only at the registered instance, while Instance() also searches the scene.
bool InitialRaceBehaviour::IsAlive() {
    return static_cast<bool>(_instance);
}

void InitialRaceBehaviour::Awake() {
    // The latest to wake takes over the registration without removing an earlier one.
    _instance = this;
    Listen();
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::IntroPanel_Game, false);
    _currentInitialRaceState = InitialRaceState::CinematicIntro;
}

// The level manager may wake after the sequence in a scene's build order.
void InitialRaceBehaviour::Start() {
    Listen();
}

// Called from both Awake and Start. With no level yet the flag stays false, so Start tries again;
// once subscribed, the flag prevents a second handler.
void InitialRaceBehaviour::Listen() {
    if (_listening) return;
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr) return;
    level->OnInstantiatePlayer().Add(this, &InitialRaceBehaviour::OnInstantiatePlayer);
    _listening = true;
}

void InitialRaceBehaviour::OnDestroy() {
    if (_listening) {
        if (IRaceLevel* level = IRaceLevel::Current())
            level->OnInstantiatePlayer().Remove(this, &InitialRaceBehaviour::OnInstantiatePlayer);
    }
    // If a newer instance has registered meanwhile, it stays registered.
    if (_instance.Get() == this) _instance.Reset();
}

void InitialRaceBehaviour::OnInstantiatePlayer() {
    IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
    // Without a rider the references found earlier are kept.
    if (rider == nullptr) return;
    _playerIsReadyToRace = rider->GetComponent<IsReadyToRace>();
    _playerAnimator = rider->GetComponentInChildren<engine::Animator>(true);
}

// May be called repeatedly with the same state. Each one-shot state has a flag that blocks its
// event until another state clears it. Red, Red, Green, Red fires RedStateEvent twice, on the
// first and last calls, while StateChanged fires all four times.
void InitialRaceBehaviour::SetRaceState(InitialRaceState raceState) {
    // Set before the events, so their handlers already read the new state.
    _currentInitialRaceState = raceState;
    switch (raceState) {
        case InitialRaceState::InitStartTextInfo:
            if (!roundTitleTransitionCalled) {
                // Raised before Invoke, so a handler that enters this state again does not fire
                // the event twice.
                roundTitleTransitionCalled = true;
                RoundTitleTransition.Invoke();
            }
            startSelectTurnCalled = redStateCalled = greenStateCalled = false;
            break;
        case InitialRaceState::RedState:
            if (!redStateCalled) {
                redStateCalled = true;
                RedStateEvent.Invoke();
                // The tutorial drops only the sound; the event still fires.
                if (!isTutorialLevel) PlaySound("TimerRed");
            }
            startSelectTurnCalled = greenStateCalled = roundTitleTransitionCalled = false;
            break;
        case InitialRaceState::GreenState:
            if (!greenStateCalled) {
                greenStateCalled = true;
                GreenStateEvent.Invoke();
                if (!isTutorialLevel) PlaySound("TimerGreen");
            }
            startSelectTurnCalled = redStateCalled = roundTitleTransitionCalled = false;
            break;
        case InitialRaceState::SelectTurn:
            if (!startSelectTurnCalled) {
                startSelectTurnCalled = true;
                StartSelectTurnEvent.Invoke();
            }
            redStateCalled = greenStateCalled = roundTitleTransitionCalled = false;
            break;
        default:
            // States without an event of their own, such as InRace, rearm all four.
            startSelectTurnCalled = redStateCalled = greenStateCalled = roundTitleTransitionCalled = false;
            break;
    }
    // No default start camera in a scene yet: the camera code will switch it on for the FMX choices.
    StateChanged.Invoke(raceState);
}

void InitialRaceBehaviour::SkipIntro() {
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::PlayPanel_Game, false);
    // The state moves first, so IntroSkipped listeners find the sequence already past the intro.
    SetRaceState(InitialRaceState::InitStartTextInfo);
    IntroSkipped.Invoke();
}

// The player's trigger is set at once, while each ghost waits its own random 0.1 to 0.7 seconds,
// so the riders do not move in step. Without a spawner only the player is animated.
void InitialRaceBehaviour::PlayStartAnimations() {
    if (engine::Animator* animator = _playerAnimator.Get()) animator->SetTrigger("ToStartRandom");
    IGhostSpawner* spawner = IGhostSpawner::Current();
    if (spawner == nullptr) return;
    for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
        engine::Animator* animator = ghost != nullptr ? ghost->GetComponentInChildren<engine::Animator>(true) : nullptr;
        if (animator != nullptr) StartCoroutine(GhostStartAnimation(animator, engine::Random::Range(0.1f, 0.7f)));
    }
}

// Holds a Ref and not a raw pointer because the ghost may be destroyed during the wait; the
// trigger is then skipped.
engine::Routine InitialRaceBehaviour::GhostStartAnimation(engine::Ref<engine::Animator> animator, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("ToStartRandom");
}

void InitialRaceBehaviour::PlaySound(const std::string& name) const {
    if (IRaceSounds* sounds = AllServices::Container().Single<IRaceSounds>()) sounds->PlaySound(name);
}

}  // namespace mx
