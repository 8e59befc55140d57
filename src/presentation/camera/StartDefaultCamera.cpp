/*
 * Turns the start sequence's state changes into switches of one camera. Start subscribes, each new
 * state goes through IsChoiceState into SetActive, and a switch-off waits in the single pending
 * coroutine, where a newer request can still cancel it. OnDestroy gives back both the subscription
 * and the shared instance.
 */
#include "src/presentation/camera/StartDefaultCamera.h"

#include "engine/core/Waits.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

bool StartDefaultCamera::IsChoiceState(InitialRaceState state) {
    return state == InitialRaceState::SelectPath || state == InitialRaceState::AwaitSelectPath ||
           state == InitialRaceState::SelectTurn || state == InitialRaceState::AwaitSelectTurn;
}

void StartDefaultCamera::Awake() {
    _instance = this;
    const engine::Camera* camera = _camera.Get();
    // Takes over the camera's own setting, so IsActive is right before the first state arrives.
    IsActive = camera != nullptr && camera->enabled();
}

void StartDefaultCamera::Start() {
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance()) {
        start->StateChanged.Add(this, &StartDefaultCamera::OnStateChanged);
        _listening = true;
    }
}

void StartDefaultCamera::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
    if (!_listening) return;
    if (InitialRaceBehaviour* start = InitialRaceBehaviour::Instance())
        start->StateChanged.Remove(this, &StartDefaultCamera::OnStateChanged);
}

void StartDefaultCamera::OnStateChanged(InitialRaceState state) {
    SetActive(IsChoiceState(state));
}

void StartDefaultCamera::SetActive(bool value) {
    IsActive = value;
    // A leftover switch-off must not fire into a newer request; a repeated switch-off starts its
    // second again.
    if (_pending.isRunning()) StopCoroutine(_pending);
    _pending = {};
    if (value) {
        if (engine::Camera* camera = _camera.Get()) camera->set_enabled(true);
        return;
    }
    _pending = StartCoroutine(Deactivate());
}

engine::Routine StartDefaultCamera::Deactivate() {
    co_await engine::WaitForSeconds(1.0f);
    if (IsActive) co_return;
    if (engine::Camera* camera = _camera.Get()) camera->set_enabled(false);
}

}  // namespace mx
