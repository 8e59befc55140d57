#pragma once
// The level's race camera mode switcher: two switches (MX or FMX framing, close or far) pick one of four
// rows of the mode settings, applied to every follow camera together with the joystick's and the 360
// button's visibility. A level starts in the FMX far framing when its discipline is FMX and in the MX
// close one otherwise (a tutorial level keeps the switches it was built with); every rider spawned
// jumps straight to the current framing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/hud/ICameraModes.h"
#include "src/presentation/camera/RaceCameraSettings.h"

namespace mx {

class MXSmoothFollow;

class GameCameraModes final : public engine::MonoBehaviour, public ICameraModes {
public:
    static GameCameraModes* Instance() { return _instance.Get(); }
    // Mode index from the switches: MX close 0, MX far 1, FMX close 2, FMX far 3.
    static int ModeIndex(bool fmx, bool far) { return (fmx ? 2 : 0) + (far ? 1 : 0); }
    static const char* ModeName(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    // ---- ICameraModes ----
    void set_CameraModesSwitcher(bool fmx) override { CameraModesSwitcher = fmx; }
    void set_CloseFarSwitcher(bool far) override { CloseFarSwitcher = far; }
    // Applies the chosen row to every follow camera; `immediately` jumps the offsets, else they glide.
    void ChangeMode(bool immediately) override;

    void ChangeModeWithValues(bool fmx, bool far);
    int CurrentMode() const { return ModeIndex(CameraModesSwitcher, CloseFarSwitcher); }
    // The current row given to one follow camera (a camera made after the last change).
    void ApplyTo(MXSmoothFollow& follower, bool immediately) const;

    std::array<CameraModeRow, 4> ModeSettings = RaceCameraSettings{}.modes;
    engine::Ref<engine::GameObject> Joy;
    engine::Ref<engine::GameObject> Trick360;
    bool CameraModesSwitcher = false;
    bool CloseFarSwitcher = false;
    std::vector<engine::Ref<MXSmoothFollow>> all_followers;
    engine::Event<> ModeChanged;

private:
    void OnInstantiatePlayer();
    bool _listening = false;
    static inline engine::Ref<GameCameraModes> _instance;
};

}  // namespace mx
