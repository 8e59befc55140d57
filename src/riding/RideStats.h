#pragma once
// Watches a ridden vehicle each physics step: distance along the track, top speed, time in the air,
// grounded-state changes, drift out of the track plane, total pitch rotation and each landing.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/riding/GroundedState.h"

namespace mx {

class CoreMX;

class RideStats : public engine::MonoBehaviour {
public:
    struct Landing {
        float x = 0.0f;                             // where the first wheel came down
        float airTime = 0.0f;                       // seconds of that air time
        float pitch = 0.0f;                         // body pitch at touch-down, degrees, nose up positive
        float rotation = 0.0f;                      // pitch turned during the air time, degrees (positive: backwards)
        GroundedState state = GroundedState::None;  // the state the landing changed to
    };

    RideStats() = default;
    RideStats(const RideStats&) = default;

    // Starts watching the vehicle (its position now is where the distance counts from).
    void Watch(CoreMX* core);
    CoreMX* core() const;

    float Distance() const { return maxX_ - startX_; }
    float X() const { return x_; }
    float TopSpeed() const { return topSpeed_; }  // m/s
    float AirTime() const { return airTime_; }    // total seconds with both wheels off the ground
    float LongestAir() const { return longestAir_; }
    int GroundedChanges() const { return groundedChanges_; }
    float MaxPlaneDrift() const { return maxDrift_; }   // largest |z| of the body while not crashed
    float Pitch() const { return pitch_; }              // degrees, nose up positive, -180..180
    float TotalRotation() const { return unwrapped_; }  // pitch turned since the watch began, degrees
    bool Crashed() const { return crashed_; }
    float CrashX() const { return crashX_; }
    float CrashPitch() const { return crashPitch_; }  // body pitch in the step the crash was seen
    const std::vector<Landing>& Landings() const { return landings_; }
    const std::vector<GroundedState>& States() const { return states_; }

    void FixedUpdate() override;

private:
    void OnGroundedChanged();
    static float PitchOf(const CoreMX& core);

    engine::Ref<CoreMX> core_;
    float startX_ = 0.0f;
    float x_ = 0.0f;
    float maxX_ = 0.0f;
    float topSpeed_ = 0.0f;
    float airTime_ = 0.0f;
    float currentAir_ = 0.0f;
    float longestAir_ = 0.0f;
    float airStartRotation_ = 0.0f;
    int groundedChanges_ = 0;
    float maxDrift_ = 0.0f;
    float pitch_ = 0.0f;
    float unwrapped_ = 0.0f;
    bool crashed_ = false;
    float crashX_ = 0.0f;
    float crashPitch_ = 0.0f;
    bool wasInAir_ = false;
    std::vector<Landing> landings_;
    std::vector<GroundedState> states_;
};

}  // namespace mx
