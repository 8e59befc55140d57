/*
 * Runs the ramp choice from opening the panel to handing the view over to the rider. ShowPanel
 * starts the countdown, the ramp buttons go through Select, and both Next and an expired countdown
 * end in Confirm. Confirm leaves a flag that the next player spawn uses up to start the camera
 * move. The ramp camera is optional, and the choice works without it.
 */
#include "src/replays/fmx/PathSelector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/race/IRaceLevel.h"

namespace mx {

void PathSelector::Awake() {
    IPathSelector::set_Current(this);
    // The click handlers hold this reference instead of a bare pointer and look it up on each
    // click, so a click after the selector is gone does nothing.
    engine::Ref<PathSelector> self(this);
    auto onClick = [self](const engine::Ref<engine::Button>& button, std::function<void(PathSelector&)> act) {
        if (engine::Button* b = button.Get()) {
            b->onClick.Add([self, act] {
                if (PathSelector* p = self.Get()) act(*p);
            });
        }
    };
    onClick(_path1Button, [](PathSelector& p) { p.Select(0); });
    onClick(_path2Button, [](PathSelector& p) { p.Select(1); });
    onClick(_nextButton, [](PathSelector& p) { p.Confirm(); });
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnInstantiatePlayer().Add(this, &PathSelector::OnPlayerSpawned);
        // Recorded so that OnDestroy unsubscribes only if there was a level to subscribe to.
        _listeningSpawns = true;
    }
}

void PathSelector::OnDestroy() {
    // Another selector may have become the current one since Awake; it must not be cleared by this
    // one going away.
    if (IPathSelector::Current() == this) IPathSelector::set_Current(nullptr);
    if (_listeningSpawns)
        if (IRaceLevel* level = IRaceLevel::Current())
            level->OnInstantiatePlayer().Remove(this, &PathSelector::OnPlayerSpawned);
}

// Adds the camera move to Switch. RandomSelect and SetCurrent call Switch alone, so they change
// the ramp without moving the camera.
void PathSelector::Select(int path) {
    Switch(path);
    if (IRampCamera* camera = _cameraMotion.get()) {
        if (path == 0) camera->ToStandartRamp();
        if (path == 1) camera->ToSuperkickRamp();
    }
}

void PathSelector::SetCameraMotionTransform(int path, engine::Transform* pose) {
    IRampCamera* camera = _cameraMotion.get();
    if (camera == nullptr) return;
    if (path == 1) camera->SetSuperkick(pose);
    if (path == 0) camera->SetStandart(pose);
}

int PathSelector::PathCount() const {
    return _paths.empty() ? kRampChoices : static_cast<int>(_paths.size());
}

void PathSelector::Switch(int path) {
    if (path < 0 || path >= PathCount()) {
        engine::Debug::LogWarning("Ramp choice: no ramp " + std::to_string(path) + "; keeping " +
                                  std::to_string(_currentPath));
        return;
    }
    engine::Debug::Log("Switch " + std::to_string(path));
    // Stored before the ramp is looked up, so the choice counts even on a track with no ramp
    // transforms.
    _currentPath = path;
    const engine::Transform* ramp =
        static_cast<std::size_t>(path) < _paths.size() ? _paths[static_cast<std::size_t>(path)].Get() : nullptr;
    if (ramp == nullptr) return;
    for (const auto& held : _movableObjects) {
        engine::Transform* t = held.Get();
        if (t == nullptr) continue;
        const engine::Vector3 p = t->position();
        // Only z changes: with a ramp at z 12, an object at (2, 1, 5) goes to (2, 1, 12). Applying
        // the same ramp twice therefore changes nothing.
        t->set_position({p.x, p.y, ramp->position().z});
    }
}

void PathSelector::RandomSelect() {
    Switch(engine::Random::Range(0, PathCount()));
}

void PathSelector::ShowPanel() {
    if (UIActionsHolder* ui = UIActionsHolder::Instance()) ui->CallMenuState(ViewState::SelectPath_Game, false);
    // Set before the camera test, so the countdown also runs in a scene without a ramp camera.
    _countdownTimer = kCountdownSeconds;
    IRampCamera* camera = _cameraMotion.get();
    if (camera == nullptr) return;
    // From the view on screen now (the top camera drawing to the screen) to the standard ramp.
    camera->Init(0);
    engine::Camera* onScreen = nullptr;
    for (engine::Camera* c : engine::Camera::allCameras())
        if (!c->targetTexture()) onScreen = c;
    if (onScreen != nullptr) camera->SetCameraLocation(onScreen->transform());
    camera->ToStandartRamp();
    camera->Show();
}

// The negative timer keeps Update from confirming a second time. The flag is raised before the
// event so that a listener which spawns the rider at once still triggers the camera move.
void PathSelector::Confirm() {
    _countdownTimer = -1.0f;
    // Applies the current ramp again, so the movable objects are placed even if no ramp button was
    // pressed.
    Switch(_currentPath);
    _isNeedMoveToPlayer = true;
    _onNextClick.Invoke();
}

void PathSelector::OnPlayerSpawned() {
    if (!_isNeedMoveToPlayer) return;
    // Cleared at once, so only the first spawn after a confirmation moves the camera.
    _isNeedMoveToPlayer = false;
    if (_cameraMotion) StartCoroutine(MoveCameraToPlayer());
}

engine::Routine PathSelector::MoveCameraToPlayer() {
    // The spawned rider's follow camera may come a frame or more after the rider.
    while (_cameraMotion && !_cameraMotion->UpdateCameraCore()) co_await nullptr;
    co_await engine::WaitForSeconds(0.1f);
    // This copy keeps the camera alive through the wait below, even if _cameraMotion is replaced
    // or reset meanwhile.
    const std::shared_ptr<IRampCamera> camera = _cameraMotion;
    if (!camera) co_return;
    camera->FreeToCameraScenary();
    camera->StickFreeToCoreCamera(true);
    // Waits out the move and a little more before the free camera is released and hidden.
    co_await engine::WaitForSeconds(camera->MoveCameraTime() + 0.1f);
    camera->StickFreeToCoreCamera(false);
    camera->Hide();
}

// A timer at or below zero means that no countdown is running. Unscaled time keeps it going when
// game time is slowed or stopped. The label rounds down, so 9.9 shows 9 and the last second shows
// 0; the clamp stops a final step to -0.01 from showing -1.
void PathSelector::Update() {
    if (_countdownTimer <= 0.0f) return;
    _countdownTimer -= engine::Time::unscaledDeltaTime();
    if (engine::Text* label = _continueTimer.Get())
        label->set_text("PLAY\n" + std::to_string(static_cast<int>(std::floor(std::max(0.0f, _countdownTimer)))));
    if (_countdownTimer <= 0.0f) Confirm();
}

}  // namespace mx
