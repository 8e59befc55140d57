#pragma once
// A scripted rider: decides the four riding keys for the next frame from the vehicle's state and
// presses them through the engine's input layer, as a player's keyboard would. On the ground it holds
// a target speed with the throttle and keeps the nose down; in the air it either holds the bike level
// with the landing ahead, spins it with a held lean back until a flip is done, or pushes the nose down.
// Used by the ride tests, the ride benchmark and the game's headless ride mode.
#include <functional>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/MathTypes.h"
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
    // Height of the ground under x (none where there is none). With it, a flip whose air time is too
    // short for the turn is given up at the take-off and the bike is held level for the landing: a
    // failed flip, not a crash. Without it every flip is tried.
    std::function<std::optional<float>(float x)> groundHeight;
    bool giveUpShortFlip = true;
    // Degrees a second the bike turns at its fastest under a held lean back, and the time it needs
    // before the landing to come level again.
    static constexpr float kFlipDegreesPerSecond = 380.0f;
    static constexpr float kFlipSpareSeconds = 0.35f;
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
    // The last flip given up: where the bike was and the air time foreseen from the take-off.
    struct GivenUp {
        float x = 0.0f;
        float airSeconds = 0.0f;
    };
    const std::optional<GivenUp>& lastFlipGivenUp() const { return givenUp_; }
    // Seconds from the take-off to the landing foreseen on the flight path (body and ground height).
    float AirSecondsAhead(const engine::Vector3& position, const engine::Vector3& velocity, float airSoFar) const;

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
    bool flipGivenUp_ = false;
    float clearance_ = 0.7f;  // the body's height above the ground while riding
    std::optional<GivenUp> givenUp_;
};

}  // namespace mx
