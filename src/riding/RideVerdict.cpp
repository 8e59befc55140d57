/*
 * Turns ride figures into verdicts and the verdicts into one-line texts. SpeedOf and FlipOf do the
 * judging and fill plain structs; Describe only words what they hold, so the tolerances are
 * applied in one place.
 */
#include "src/riding/RideVerdict.h"

#include <cmath>
#include <cstdio>

#include "src/riding/RideStats.h"

namespace mx {

namespace {

// Unused trailing values are ignored by snprintf, so one helper serves formats with one to three
// numbers. Each placeholder must take a double, and text beyond 159 characters is cut off.
std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

}  // namespace

RideVerdict::Speed RideVerdict::SpeedOf(float topSpeed, float target) {
    Speed s;
    s.top = topSpeed;
    // For a target of 15 m/s, 14.7 is enough. A miss is still measured from the full target: 14 is
    // 1 m/s short.
    s.reached = topSpeed >= target * (1.0f - kSpeedTolerance);
    s.shortBy = s.reached ? 0.0f : target - topSpeed;
    return s;
}

RideVerdict::Flip RideVerdict::FlipOf(bool jumped, float turned, bool crashed, float flipDegrees) {
    Flip f;
    f.jumped = jumped;
    f.crashed = crashed;
    f.turned = turned;
    f.shortBy = flipDegrees - turned;
    // With 360 asked, 330 turned leaves 30 and completes; 410 gives -50 and doesn't.
    f.completed = jumped && !crashed && std::abs(f.shortBy) <= kFlipTolerance;
    return f;
}

RideVerdict::Flip RideVerdict::FlipOf(const RideStats& stats, float flipDegrees, float lipX) {
    // Judges the first landing past the lip; earlier hops and later jumps don't count.
    for (const RideStats::Landing& l : stats.Landings())
        if (l.x > lipX) return FlipOf(true, l.rotation, stats.Crashed(), flipDegrees);
    return FlipOf(false, 0.0f, stats.Crashed(), flipDegrees);
}

std::string RideVerdict::Describe(const Speed& s, float target) {
    if (s.reached) return Format("target speed %.1f m/s: reached (top %.1f m/s)", target, s.top);
    return Format("target speed %.1f m/s: not reached, top %.1f m/s, %.1f m/s short", target, s.top, s.shortBy);
}

std::string RideVerdict::Describe(const Flip& f, float flipDegrees) {
    if (!f.jumped) return Format("flip of %.0f deg: not tried, the bike never landed past the kicker", flipDegrees);
    if (f.completed) return Format("flip of %.0f deg: completed (turned %.0f deg)", flipDegrees, f.turned);
    // A crashed flip ends up here even when its angle was within tolerance, so the crash is added
    // after the degrees.
    std::string line;
    if (f.shortBy >= 0.0f) {
        line = Format("flip of %.0f deg: short by %.0f deg (turned %.0f deg)", flipDegrees, f.shortBy, f.turned);
    } else {
        line = Format("flip of %.0f deg: turned %.0f deg too far (turned %.0f deg)", flipDegrees, -f.shortBy, f.turned);
    }
    if (f.crashed) line += ", crashed";
    return line;
}

}  // namespace mx
