#pragma once
// A scripted rider: decides the four riding keys for the next frame from the vehicle's state and
// presses them through the engine's input layer, as a player's keyboard would. On the ground it holds
// a target speed with the throttle and keeps the nose down; in the air it either holds the bike level
// with the landing ahead, spins it with a held lean back until a flip is done, or pushes the nose down.
// Used by the ride tests, the ride benchmark and the game's headless ride mode.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;

class RideScript : public engine::MonoBehaviour {
public:
    enum class AirMode {
        Level,     // lean to meet the landing slope
        Flip,      // lean back until `flipDegrees` are turned, then level
        NoseDown,  // hold lean forward: lands on the front, then on the head
        None,      // no lean at all
    };
    struct Keys {
        bool accel = false;
        bool brake = false;
        bool back = false;
        bool forward = false;
        int trick = -1;  // the trick key of this slot held down, -1 none
    };

    RideScript() = default;
    RideScript(const RideScript&) = default;

    void Drive(CoreMX* core);
    // Slope of the ground under x, in degrees (positive uphill); flat when not set.
    std::function<float(float x)> groundSlope;

    float targetSpeed = 1000.0f;  // m/s; the default means full throttle
    AirMode airMode = AirMode::Level;
    float flipDegrees = 360.0f;
    // After the flip: lean to meet the landing (true) or let go of everything (false).
    bool levelAfterFlip = true;
    bool throttleInAir = true;
    // Time in the air (s) before the rider treats it as a jump; shorter hops are ridden through.
    float hopSeconds = 0.1f;
    // A time (s, since the script started) after which it brakes to a stop; negative: never.
    float stopAfter = -1.0f;
    // In each jump, the trick key of this slot held from the take-off for trickSeconds; -1: none.
    int trickSlot = -1;
    float trickSeconds = 0.0f;

    const Keys& keys() const { return pressed_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    Keys Decide();
    void Press(const Keys& k);

    engine::Ref<CoreMX> core_;
    Keys pressed_;
    float elapsed_ = 0.0f;
    bool wasInAir_ = false;
    float airStartRotation_ = 0.0f;
    float unwrapped_ = 0.0f;
    float lastPitch_ = 0.0f;
    bool flipDone_ = false;
};

}  // namespace mx
