/*
 * Turns the two mode switches into a row of ModeSettings and hands that row to the follow cameras
 * and the riding controls. Setting a switch alone changes nothing on screen: ChangeMode has to
 * follow, as it does in Start, on each player spawn and in ChangeModeWithValues. The object also
 * registers itself as the current ICameraModes while enabled.
 */
#include "src/presentation/camera/GameCameraModes.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/race/IRaceLevel.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/riding/TrickJoystik.h"

namespace mx {

const char* GameCameraModes::ModeName(int index) {
    switch (index) {
        case 0:
            return "MX close";
        case 1:
            return "MX far";
        case 2:
            return "FMX close";
        case 3:
            return "FMX far";
        default:
            return "unknown";
    }
}

void GameCameraModes::Awake() {
    // Whether the handler was added is remembered, so that OnDestroy removes it only in that case.
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnInstantiatePlayer().Add(this, &GameCameraModes::OnInstantiatePlayer);
        _listening = true;
    }
}

void GameCameraModes::OnEnable() {
    _instance = this;
    ICameraModes::set_Current(this);
}

void GameCameraModes::OnDisable() {
    // Cleared only while it still points here, so that a switcher enabled later keeps its
    // registration.
    if (ICameraModes::Current() == this) ICameraModes::set_Current(nullptr);
}

void GameCameraModes::OnDestroy() {
    if (ICameraModes::Current() == this) ICameraModes::set_Current(nullptr);
    if (_instance.Get() == this) _instance.Reset();
    if (!_listening) return;
    // The level is fetched again because it may already be gone when this object is destroyed.
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &GameCameraModes::OnInstantiatePlayer);
}

void GameCameraModes::Start() {
    const IRaceLevel* level = IRaceLevel::Current();
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (level == nullptr || (start != nullptr && start->IsTutorialLevel())) return;
    const bool fmx = level->CurrentLevelDisciplineMode() == LevelDisciplineMode::FMX;
    // Both switches get the same value, so a level starts at index 2 + 1 = 3 for FMX and at 0
    // otherwise; indices 1 and 2 are reached by later changes.
    CameraModesSwitcher = fmx;
    CloseFarSwitcher = fmx;
    engine::Debug::Log(std::string("FMX Camera Setted In Level") + (CameraModesSwitcher ? "True" : "False"));
    engine::Debug::Log(std::string("Far Camera Setted In Level") + (CloseFarSwitcher ? "True" : "False"));
    // A rider spawned before this started takes the level's framing.
    ChangeMode(true);
}

void GameCameraModes::OnInstantiatePlayer() {
    ChangeMode(true);
}

void GameCameraModes::ApplyTo(MXSmoothFollow& follower, bool immediately) const {
    const CameraModeRow& row = ModeSettings[static_cast<std::size_t>(CurrentMode())];
    // Setting the current offsets to the wanted ones leaves nothing to glide. Despite its name,
    // lookatOffsetX is the camera's own offset from the look point. The distance is assigned
    // either way, since the follower eases its depth itself.
    if (immediately) follower.SetCurrentOffsets(row.targetOffsetX, row.lookatOffsetX);
    follower.UpdateTargetOffset(row.targetOffsetX, row.lookatOffsetX);
    follower.distance = row.distance;
}

void GameCameraModes::ChangeMode(bool immediately) {
    all_followers.clear();
    // Inactive cameras are included, so one that is switched on later already has the current
    // framing.
    for (MXSmoothFollow* follower : engine::Object::FindObjectsOfType<MXSmoothFollow>(true)) {
        all_followers.emplace_back(follower);
        ApplyTo(*follower, immediately);
    }
    const CameraModeRow& row = ModeSettings[static_cast<std::size_t>(CurrentMode())];
    if (Joy.Get() == nullptr) {
        // The riding controls are built after this object: their joystick is looked up when first needed.
        if (TrickJoystik* joystick = engine::Object::FindObjectOfType<TrickJoystik>(true)) Joy = joystick->gameObject();
    }
    if (engine::GameObject* joy = Joy.Get()) joy->SetActive(row.joystick);
    if (engine::GameObject* button = Trick360.Get()) button->SetActive(row.button360);
    // Raised last, so listeners find the cameras and controls already in the new mode.
    ModeChanged.Invoke();
}

void GameCameraModes::ChangeModeWithValues(bool fmx, bool far) {
    CameraModesSwitcher = fmx;
    CloseFarSwitcher = far;
    ChangeMode(false);
}

}  // namespace mx
