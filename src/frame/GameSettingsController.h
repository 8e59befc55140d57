#pragma once
// Static reads of the settings the settings popup writes: graphics quality, steering sensitivity,
// stabilization and the accelerator side.
namespace mx {

class GameSettingsController {
public:
    GameSettingsController() = delete;

    // The stored quality level, else the engine's current one.
    static int LatestSettedQuality();
    // Steering sensitivity, 2 when never set.
    static int LatestSettedSens();
    // Stabilization, 2 when never set.
    static int LatestSettedStab();
    // True when stored and not 0.
    static bool IsAccelOnRightSide();
};

}  // namespace mx
