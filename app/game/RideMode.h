#pragma once
// The game's headless ride mode: rides bike "1975" with all its abilities (the rider template a race
// spawns) on the first MX division's first track, built from its shipped bundles by the track
// builder, with a scripted rider, prints what the ride did and a verdict: the
// target speed reached or not, and with a flip, completed or short by how much. The crash ride
// over-rotates its backflip into the landing and prints the crash, where the rider was respawned and
// how far the new bike rode after it.
namespace mx::app {

// What a ride is asked to do; the command line fills it.
struct RideOptions {
    float seconds = 60.0f;  // game time ridden
    float speed = 15.0f;    // m/s the rider holds with the throttle
    bool flip = false;      // backflip over the gap
    bool crash = false;     // backflip over-rotated into the landing: a crash and a respawn
};

// Runs the ride in its own engine instance; the process exit code. The command line (CommandLine.h)
// checks the options first.
int RunRideMode(const RideOptions& options);

}  // namespace mx::app
