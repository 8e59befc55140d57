/*
 * Connects the clock on its own object to a source of race events and disconnects it on
 * destruction. Awake finds the clock, which Start needs in order to bind, and two flags record
 * whether and to which kind of source it was bound.
 */
#include "src/race/GameTimerController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/AllServices.h"
#include "src/frame/Singleton.h"
#include "src/race/IRaceLevel.h"

namespace mx {

// The bound flags are not copied: a copy shares the clock reference but has no subscriptions of
// its own to remove.
GameTimerController::GameTimerController(const GameTimerController& other)
    : engine::MonoBehaviour(other), _gameTimer(other._gameTimer) {}

GameTimerController* GameTimerController::Instance() {
    if (GameTimerController* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<GameTimerController>();
}

void GameTimerController::Awake() {
    if (!Singleton<>::AwakeUniqueOrDestroyComponent(_instance, this)) return;
    _gameTimer = GetComponent<mx::GameTimer>();
    if (!_gameTimer) engine::Debug::LogError("GameTimerController has no GameTimer on its object");
}

void GameTimerController::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        Bind(*level);
        // The level wins over the container's service; OnDestroy reads this flag to leave the same
        // kind of source.
        _boundLevel = true;
    } else if (auto* events = AllServices::Container().Single<ILevelRaceEvents>()) {
        Bind(*events);
    } else {
        engine::Debug::LogWarning("GameTimerController: no level race events to follow");
    }
}

void GameTimerController::Bind(ILevelRaceEvents& events) {
    mx::GameTimer* timer = _gameTimer.Get();
    // With no clock nothing is added and _bound stays false.
    if (timer == nullptr) return;
    events.OnPrepareRace().Add(timer, &mx::GameTimer::ResetTimer);
    events.OnRaceStarted().Add(timer, &mx::GameTimer::ReStartTimer);
    events.OnRaceFinished().Add(timer, &mx::GameTimer::PauseTimer);
    _bound = true;
}

// Must mirror Bind pair for pair, or a handler stays on the event.
void GameTimerController::Unbind(ILevelRaceEvents& events) {
    mx::GameTimer* timer = _gameTimer.Get();
    if (timer == nullptr) return;
    events.OnPrepareRace().Remove(timer, &mx::GameTimer::ResetTimer);
    events.OnRaceStarted().Remove(timer, &mx::GameTimer::ReStartTimer);
    events.OnRaceFinished().Remove(timer, &mx::GameTimer::PauseTimer);
}

void GameTimerController::OnDestroy() {
    // The level's events skip a destroyed clock anyway; leaving them clean keeps their lists short.
    if (_bound && _boundLevel) {
        // Looked up again instead of kept as a pointer, so a level that has already gone is simply
        // skipped.
        if (IRaceLevel* level = IRaceLevel::Current()) Unbind(*level);
        _bound = false;
    } else if (_bound) {
        if (auto* events = AllServices::Container().Single<ILevelRaceEvents>()) Unbind(*events);
        _bound = false;
    }
    // A destroyed duplicate must not clear the slot of the registered controller.
    if (_instance.Get() == this) _instance.Reset();
}

}  // namespace mx
