#include "app/game/RideMode.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/root/GameRoot.h"
#include "engine/core/Runtime.h"
#include "src/riding/GroundedState.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/RideVerdict.h"
#include "src/riding/TestTrack.h"

namespace mx::app {

namespace {

// Far more than the air time allows: the rider leans back all the way down.
constexpr float CrashFlipDegrees = 720.0f;

const char* StateName(GroundedState s) {
    switch (s) {
        case GroundedState::None:
            return "None";
        case GroundedState::RearGrounded:
            return "RearGrounded";
        case GroundedState::FrontGrounded:
            return "FrontGrounded";
        case GroundedState::BothGrounded:
            return "BothGrounded";
        case GroundedState::InAirBoth:
            return "InAirBoth";
    }
    return "?";
}

}  // namespace

int RunRideMode(const RideOptions& options) {
    engine::RuntimeSettings settings;
    settings.logToConsole = false;
    engine::Runtime runtime(settings);
    // The bike a race spawns (every ability, from the root), on the game's tuning (the downloaded
    // file, else the shipped one).
    root::GameRoot::Compose();
    auto ride = RideSession::Start("1975", root::GameRoot::RidingTuning());
    if (!ride) {
        std::fprintf(stderr, "ride: the ride could not start\n");
        root::GameRoot::Release();
        return EXIT_FAILURE;
    }
    ride->script()->targetSpeed = options.speed;
    ride->script()->airMode = options.flip || options.crash ? RideScript::AirMode::Flip : RideScript::AirMode::Level;
    if (options.crash) {
        // Still leaning back when the ground comes: the bike comes down on its back, the rider head first.
        ride->script()->flipDegrees = CrashFlipDegrees;
        ride->script()->levelAfterFlip = false;
        // The new bike is dropped onto the track: it rides on level, no second flip.
        RideScript* script = ride->script();
        ride->onRespawn = [script](CoreMX&) { script->airMode = RideScript::AirMode::Level; };
    }
    ride->Run(options.seconds);

    const RideStats& stats = *ride->stats();
    std::printf("ride: bike 1975 on the test track, %.1f s, target speed %.1f m/s%s\n",
                static_cast<double>(options.seconds), static_cast<double>(options.speed),
                options.crash  ? ", backflip over-rotated into the landing"
                : options.flip ? ", backflip over the gap"
                               : "");
    // A respawn starts the watch afresh: what follows it is the ride of the new bike.
    for (const RideSession::Respawn& r : ride->respawns()) {
        std::printf("crash: at x %.1f m, pitch %.0f deg\n", static_cast<double>(r.crashX),
                    static_cast<double>(r.crashPitch));
        std::printf("respawn: at x %.1f m, y %.1f m\n", static_cast<double>(r.position.x),
                    static_cast<double>(r.position.y));
    }
    if (!ride->respawns().empty())
        std::printf("after the respawn: %.1f m ridden\n", static_cast<double>(stats.Distance()));
    std::printf("distance: %.1f m\n", static_cast<double>(stats.Distance()));
    std::printf("top speed: %.1f km/h (%.2f m/s)\n", static_cast<double>(stats.TopSpeed() * 3.6f),
                static_cast<double>(stats.TopSpeed()));
    std::printf("air time: %.2f s (longest %.2f s)\n", static_cast<double>(stats.AirTime()),
                static_cast<double>(stats.LongestAir()));
    std::printf("grounded-state changes: %d\n", stats.GroundedChanges());
    std::string sequence;
    for (GroundedState s : stats.States()) sequence += std::string(sequence.empty() ? "" : " > ") + StateName(s);
    std::printf("grounded states: %s\n", sequence.c_str());
    for (const RideStats::Landing& l : stats.Landings()) {
        std::printf("landing: x %.1f m after %.2f s in the air, pitch %.1f deg, turned %.0f deg, on %s\n",
                    static_cast<double>(l.x), static_cast<double>(l.airTime), static_cast<double>(l.pitch),
                    static_cast<double>(l.rotation), StateName(l.state));
    }
    if (stats.Crashed()) std::printf("crashed at x %.1f m\n", static_cast<double>(stats.CrashX()));

    const RideVerdict::Speed speed = RideVerdict::SpeedOf(stats.TopSpeed(), options.speed);
    std::printf("verdict: %s\n", RideVerdict::Describe(speed, options.speed).c_str());
    if (options.crash) {
        std::printf("verdict: %s\n", ride->respawns().empty() ? "no crash"
                                     : stats.Crashed()        ? "crashed, respawned and crashed again"
                                                              : "crashed, respawned and rode on");
    }
    if (options.flip) {
        const float degrees = ride->script()->flipDegrees;
        const RideVerdict::Flip flip = RideVerdict::FlipOf(stats, degrees, TestTrack::KickerLipX());
        std::printf("verdict: %s\n", RideVerdict::Describe(flip, degrees).c_str());
    }
    ride.reset();
    root::GameRoot::Release();
    return EXIT_SUCCESS;
}

}  // namespace mx::app
