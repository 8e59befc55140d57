#pragma once
// What a scripted ride achieved against what it was asked for: the target speed reached or by how much
// it was missed, and a flip over the gap completed or short by how much. Used by the headless ride mode.
#include <string>

namespace mx {

class RideStats;

class RideVerdict {
public:
    // A top speed within this share of the target counts as reached (the rider holds the throttle only
    // while below the target, so the top speed hovers just around it).
    static constexpr float kSpeedTolerance = 0.02f;
    // A flip is completed when it lands without a crash within this many degrees of the full turn.
    static constexpr float kFlipTolerance = 45.0f;

    struct Speed {
        bool reached = false;
        float top = 0.0f;      // m/s
        float shortBy = 0.0f;  // m/s, 0 when reached
    };
    struct Flip {
        bool jumped = false;  // the bike left the kicker and landed past its lip
        bool completed = false;
        bool crashed = false;  // the ride ended in a crash
        float turned = 0.0f;   // degrees turned backwards in that air time
        float shortBy = 0.0f;  // degrees missing to the full turn, negative when turned too far
    };

    static Speed SpeedOf(float topSpeed, float target);
    static Flip FlipOf(const RideStats& stats, float flipDegrees, float lipX);
    static Flip FlipOf(bool jumped, float turned, bool crashed, float flipDegrees);

    // One line each, e.g. "target speed 15.0 m/s: reached (top 15.3 m/s)".
    static std::string Describe(const Speed& s, float target);
    static std::string Describe(const Flip& f, float flipDegrees);
};

}  // namespace mx
