// A 60 s scripted ride of bike "1975" with all its abilities on the test track, headless: physics and the riding core
// each step, the scripted rider and the ride watcher each frame (60 frames a second, physics at 50 Hz). The rider holds
// 15 m/s, jumps the gap with a backflip, lands and rides on. Prints how many times faster than real time the ride runs
// on one core (the target is at least 300).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/support/BenchMain.h"
#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RideStats.h"
#include "src/riding/UIGameInputHandler.h"

namespace {

constexpr float kRideSeconds = 60.0f;
double gBestRatio = 0.0;
float gDistance = 0.0f;

void BM_ScriptedRide60s(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::LogCapture quiet;
        engine::RuntimeSettings settings;
        settings.logToConsole = false;
        auto rt = std::make_unique<engine::Runtime>(settings);
        mx::UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        // The bike a race spawns (every ability), on the game's tuning, as ride mode has it.
        mx::root::GameRoot::Compose();
        auto ride = mx::RideSession::Start("1975", mx::root::GameRoot::RidingTuning());
        if (!ride) {
            mx::root::GameRoot::Release();
            state.SkipWithError("no ride session");
            break;
        }
        ride->script()->targetSpeed = 15.0f;
        ride->script()->airMode = mx::RideScript::AirMode::Flip;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        ride->Run(kRideSeconds);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const double ratio = kRideSeconds / seconds;
        if (ratio > gBestRatio) gBestRatio = ratio;
        gDistance = ride->stats()->Distance();
        state.counters["x_realtime"] = ratio;
        state.counters["distance_m"] = gDistance;
        state.counters["crashed"] = ride->stats()->Crashed() ? 1.0 : 0.0;
        ride.reset();
        mx::root::GameRoot::Release();
        rt.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScriptedRide60s)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    std::printf("ride: %.0f s scripted ride, %.0f m, best %.0f times faster than real time (target 300)\n",
                static_cast<double>(kRideSeconds), static_cast<double>(gDistance), gBestRatio);
    return 0;
}
