/*
 * Runs the tutorial scene: it picks the event queue, owns the rider, switches terrains and input,
 * and watches the waiting step. Start registers the controller as respawn host and Init enters the
 * first state; from then on the states drive the public methods. Every spawn goes through
 * InstantiatePlayer, which replaces the rider held in _player and notifies the listeners. Crashes
 * come back through the callback given to the spawn, and respawns through the registered host.
 * Update frees left states and fails over a step that has stalled too long.
 */
#include "src/levels/tutorial/TutorialController.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/Loader.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/levels/PlayerSpawn.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/levels/tutorial/TutorialStates.h"
#include "src/levels/tutorial/TutorialTaskManager.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/CrashMXController.h"
#include "src/riding/IRespawnHost.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

// Passes respawn requests to the controller through a Ref, so a request that arrives after the
// controller is gone does nothing.
class TutorialRespawnHost final : public IRespawnHost {
public:
    explicit TutorialRespawnHost(TutorialController* controller) : controller_(controller) {}
    void RespawnPlayer() override {
        if (TutorialController* c = controller_.Get()) c->RespawnPlayer();
    }

private:
    engine::Ref<TutorialController> controller_;
};

std::string VectorText(const engine::Vector3& v) {
    return engine::Str("(", v.x, ", ", v.y, ", ", v.z, ")");
}

// The interface is not itself a component type, so each component found is tried by cast and the
// first match wins. Crossfade repeats this scan on every call.
ISceneCrossfade* FindCrossfade() {
    for (engine::MonoBehaviour* component : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(component)) return crossfade;
    }
    return nullptr;
}

}  // namespace

// Copies the scene wiring and settings only. The rider, the watched step, the current queue, the
// callbacks and the running state start out empty; copying _player would leave two controllers
// destroying the same rider.
TutorialController::TutorialController(const TutorialController& other)
    : StateMachine(other),
      PlayerMouldset(other.PlayerMouldset),
      TutorialLevelParent(other.TutorialLevelParent),
      PitLevelParent(other.PitLevelParent),
      TutorialLevelBuilder(other.TutorialLevelBuilder),
      PitLevelBuilder(other.PitLevelBuilder),
      EventQueues(other.EventQueues),
      EventQueueCount(other.EventQueueCount),
      TaskManager(other.TaskManager),
      AccelerationEnabled(other.AccelerationEnabled) {}

TutorialController::~TutorialController() = default;

// Looks the controller up when asked before its Start has run, and returns null when the scene has
// none.
TutorialController* TutorialController::Instance() {
    if (TutorialController* held = _instance.Get()) return held;
    if (TutorialController* found = engine::Object::FindObjectOfType<TutorialController>()) _instance = found;
    return _instance.Get();
}

// Creates the component when the scene has none, which is why the callers here use the result
// unchecked.
ScoreController* TutorialController::GetScoreController() {
    if (ScoreController* held = _scoreController.Get()) return held;
    ScoreController* found = engine::Object::FindObjectOfType<ScoreController>();
    if (found == nullptr) found = engine::GameObject::Create("ScoreController")->AddComponent<ScoreController>();
    _scoreController = found;
    return found;
}

void TutorialController::Start() {
    _instance = this;
    _respawnHost = std::make_shared<TutorialRespawnHost>(this);
    // Registered before Init, because Init enters the first state and that state's first step runs
    // at once.
    CrashMXController::set_RespawnHost(_respawnHost);
    Init();
}

void TutorialController::OnDestroy() {
    // The scene goes: no freeze outlives it.
    TutorialTimeFreeze::Lift("the tutorial scene closed");
    DestroyPlayer();
    // Cleared only if it still points here, so a controller that has already taken over keeps its
    // place.
    if (_instance.Get() == this) _instance.Reset();
}

void TutorialController::Init() {
    // With three queues, 0 to 2 are accepted, while -1 or 3 falls back to 0. An empty list also
    // lands here and leaves the current queue empty.
    if (EventQueueCount < 0 || EventQueueCount >= static_cast<int>(EventQueues.size())) {
        engine::Debug::LogError(engine::Str("Tutorial: no queue ", EventQueueCount, " among ", EventQueues.size(),
                                            "; the tutorial starts at the first"));
        EventQueueCount = 0;
    }
    CurentEventQueue = EventQueues.empty() ? engine::Ref<TutorialEventQueue>() : EventQueues[EventQueueCount];
    // The task manager gets the queue before the state change, since the new state's routine
    // begins inside SetState.
    if (TutorialTaskManager* tasks = TaskManager.Get()) tasks->SetNewEventQueue();
    SetState(std::make_unique<mx::Initialize>(*this));
}

// Returns false once the queues run out. With three queues, a call at index 2 moves the count to
// 3, asks for the menu and leaves CurentEventQueue on the last queue; further calls hold the count
// at 3.
bool TutorialController::SetNextEventQueue() {
    ++EventQueueCount;
    if (EventQueueCount >= static_cast<int>(EventQueues.size())) {
        EventQueueCount = static_cast<int>(EventQueues.size());
        LoadMenuScene();
        return false;
    }
    CurentEventQueue = EventQueues[EventQueueCount];
    if (TutorialTaskManager* tasks = TaskManager.Get()) tasks->SetNewEventQueue();
    return true;
}

void TutorialController::LoadMenuScene() {
    TutorialTimeFreeze::Lift("the tutorial ended");
    if (Loader* loader = Loader::Instance()) {
        loader->LoadMainMenuScene();
    } else {
        engine::Debug::LogError("Tutorial: no scene loader; the menu is not loaded");
    }
}

void TutorialController::InstantiatePlayer() {
    engine::GameObject* mouldset = PlayerMouldset.Get();
    if (mouldset == nullptr) return;
    InstantiatePlayer(mouldset->transform()->position());
}

void TutorialController::InstantiatePlayer(const engine::Vector3& startPosition) {
    engine::GameObject* mouldset = PlayerMouldset.Get();
    if (mouldset == nullptr) return;
    // The old rider goes first, so the scene does not hold two at once.
    DestroyPlayer();
    // The crash callback may outlive this controller, so it captures a Ref and checks it.
    engine::Ref<TutorialController> self(this);
    PlayerSpawn::Request request;
    request.mouldset = mouldset;
    request.position = startPosition;
    request.score = GetScoreController();
    request.levelHost = this;
    request.onCrash = [self] {
        if (TutorialController* c = self.Get()) c->PlayerCrash();
    };
    // No start sequence here: the rider stands in one of its start poses at once.
    request.randomStartAnimation = true;
    request.who = "Tutorial";
    const bool spawned = PlayerSpawn::Spawn(request, _player);
    // Assigned before the success check, so PlayerInstance matches _player even after a failed
    // spawn. Listeners and the event run only for a rider that was spawned.
    PlayerInstance = _player.rider;
    if (!spawned) return;
    for (const auto& listener : _spawnListeners) listener(_player.core.Get());
    OnInstantiatePlayer.Invoke();
}

void TutorialController::SetupMouldset(const std::string& bikeId) {
    PlayerSpawn::SetupRiderMass(PlayerInstance.Get(), bikeId);
}

void TutorialController::DestroyPlayer() {
    PlayerSpawn::Destroy(_player);
    PlayerInstance.Reset();
}

// Puts a new rider at the queue's start, or at the origin without a queue, unless the current one
// has finished; a finished rider stays and is only confirmed ready again.
void TutorialController::RespawnPlayer() {
    const CoreMX* old = _player.core.Get();
    const TutorialEventQueue* queue = CurentEventQueue.Get();
    if (old == nullptr || !old->IsFinished()) {
        engine::Debug::Log("RespawnPlayer");
        DisableEnableInput(true);
        const engine::Vector3 at = queue != nullptr ? queue->StartPosition : engine::Vector3(0.0f);
        InstantiatePlayer(at);
        engine::Debug::Log("CurrentEventQueue " + VectorText(at));
    }
    AfterRespawn();
    if (queue == nullptr || !queue->isRestartPositionAfterCrash) {
        // The core is fetched again here, because the spawn above may have destroyed the one in
        // old.
        if (CoreMX* core = _player.core.Get()) core->SpawnCorrection();
    }
}

// The same rule for a finished rider, but at a given position and without the spawn correction.
void TutorialController::RespawnPlayer(const engine::Vector3& position, bool) {
    const CoreMX* old = _player.core.Get();
    if (old == nullptr || !old->IsFinished()) {
        engine::Debug::Log("RespawnPlayer At " + VectorText(position));
        DisableEnableInput(true);
        InstantiatePlayer(position);
    }
    AfterRespawn();
}

void TutorialController::AfterRespawn() {
    // The rider's follow camera is switched on here once the camera code gives riders one.
    if (engine::GameObject* rider = PlayerInstance.Get()) {
        if (IsReadyToRace* ready = rider->GetComponent<IsReadyToRace>()) ready->ConfirmIsReady();
    }
}

void TutorialController::DisableEnableInput(bool open) {
    UIGameInputHandler::set_IsInput(open);
}

// 0 shows the tutorial terrain and 1 the pit. Other values return before anything is hidden, so
// the current terrain stays.
void TutorialController::SetLevelTerrain(int terrain) {
    if (terrain != 0 && terrain != 1) return;
    DisableTerrain();
    engine::Transform* shown = terrain == 0 ? TutorialLevelParent.Get() : PitLevelParent.Get();
    if (shown != nullptr) shown->gameObject()->SetActive(true);
}

void TutorialController::DisableTerrain() {
    if (engine::Transform* t = TutorialLevelParent.Get()) t->gameObject()->SetActive(false);
    if (engine::Transform* p = PitLevelParent.Get()) p->gameObject()->SetActive(false);
}

void TutorialController::PrepareRace() {
    GetScoreController()->ResetLevel();
    OnPrepareRace.Invoke();
}

void TutorialController::StartRace() {
    // Flag and input are set before the event, so listeners already see the race running; StopRace
    // keeps the same order.
    AccelerationEnabled = true;
    DisableEnableInput(true);
    OnRaceStarted.Invoke();
}

void TutorialController::StopRace() {
    AccelerationEnabled = false;
    DisableEnableInput(false);
    OnRaceStopped.Invoke();
}

void TutorialController::PlayerCrash() {
    // A crash is a way out of a freeze: the rider's respawn must not wait on a stopped clock.
    TutorialTimeFreeze::Lift("the rider crashed");
    GetScoreController()->Crash();
    OnPlayerCrash.Invoke();
}

// The race stops at once, while the reset and the new rider wait until the screen is covered.
void TutorialController::RestartRace() {
    StopRace();
    Fade([this] { RestartRacePractice(); });
}

void TutorialController::Fade(std::function<void()> action) {
    StartCoroutine(FadeRoutine(std::move(action)));
}

// The action runs at 0.3 seconds, when the fade to opaque is due to end, and clearing takes
// another 0.3. It is taken by value so that it lives in the coroutine across the wait. A state
// change stops every routine of the machine, this one included, so an action still waiting is
// dropped.
engine::Routine TutorialController::FadeRoutine(std::function<void()> action) {
    Crossfade(true, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    if (action) action();
    Crossfade(false, 0.3f);
}

void TutorialController::RestartRacePractice() {
    PrepareRace();
    // This overload spawns at the mouldset's position, not at the queue's start.
    InstantiatePlayer();
    DisableEnableInput(true);
    if (UIActionsHolder* views = UIActionsHolder::Instance()) views->CallMenuState(ViewState::IntroPanel_Game, false);
}

void TutorialController::SetCompleteTutorialPrefs() {
    Loader::set_LastTutorialInt(1);
}

void TutorialController::Crossfade(bool opaque, float seconds) {
    ISceneCrossfade* crossfade = FindCrossfade();
    // Without a crossfade only the visuals are missing; FadeRoutine still waits and runs its
    // action.
    if (crossfade == nullptr) return;
    if (opaque) {
        crossfade->Fade(seconds, nullptr);
    } else {
        crossfade->UnFade(seconds, nullptr);
    }
}

// A new watch starts with a full bound, whatever time the previous step had used up.
void TutorialController::WatchStep(TutorialEvent* step) {
    _watched = step;
    _stalledFor = 0.0f;
}

void TutorialController::Update() {
    ReleaseLeftStates();
    TutorialEvent* step = _watched.Get();
    if (step == nullptr) return;
    if (step->CanStillComplete()) {
        // Only an unbroken stall counts: a single frame in which the step could complete starts
        // the count again.
        _stalledFor = 0.0f;
        return;
    }
    // Unscaled: a frozen clock must not hold a step that can never complete.
    _stalledFor += engine::Time::unscaledDeltaTime();
    // At 0.5 seconds a frame, the twelfth stalled frame in a row reaches 6.0 and fails the step
    // over.
    if (_stalledFor < kStallSeconds) return;
    // Reset before the call, so a step that starts itself again gets the whole bound.
    _stalledFor = 0.0f;
    step->FailOver();
}

}  // namespace mx
