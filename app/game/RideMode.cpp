#include "app/game/RideMode.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Runtime.h"
#include "src/riding/GroundedState.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"

namespace mx::app {

namespace {

// A number in [lo, hi], or the fallback for anything else.
float ReadNumber(const char* text, float lo, float hi, float fallback) {
    if (text == nullptr) return fallback;
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    if (end == text || *end != '\0' || !(v >= lo && v <= hi)) return fallback;
    return v;
}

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

bool IsRideModeRequested(int argc, char** argv) {
    return argc > 1 && std::string(argv[1]) == "--ride";
}

int RunRideMode(int argc, char** argv) {
    float seconds = 60.0f;
    float speed = 15.0f;
    bool flip = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--flip") {
            flip = true;
        } else if (arg == "--speed" && i + 1 < argc) {
            speed = ReadNumber(argv[++i], 1.0f, 100.0f, speed);
        } else {
            seconds = ReadNumber(argv[i], 0.1f, 3600.0f, seconds);
        }
    }

    engine::RuntimeSettings settings;
    settings.logToConsole = false;
    engine::Runtime runtime(settings);
    auto ride = RideSession::Start("1975");
    if (!ride) {
        std::fprintf(stderr, "ride: the ride could not start\n");
        return EXIT_FAILURE;
    }
    ride->script()->targetSpeed = speed;
    ride->script()->airMode = flip ? RideScript::AirMode::Flip : RideScript::AirMode::Level;
    ride->Run(seconds);

    const RideStats& stats = *ride->stats();
    std::printf("ride: bike 1975 on the test track, %.1f s, target speed %.1f m/s%s\n", static_cast<double>(seconds),
                static_cast<double>(speed), flip ? ", backflip over the gap" : "");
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
    return EXIT_SUCCESS;
}

}  // namespace mx::app
