// The CPU cost of drawing one frame of a race: the shipped track "mx_d1_l1" on its desert background
// built by the game's track builder, bike "1975" ridden by the scripted rider and a second bike as the
// ghost, seen side-on following the rider, at 1280 x 720, after half a second of warm-up. Each frame steps the engine
// (not timed), then the renderer draws the frame and waits for GL to finish; the time is the drawing thread's own CPU
// time (Mesa's software rasteriser threads are not counted, its work on this thread is). Prints the
// median and the 99th percentile (the target is a p99 of at most 4 ms). Without a display it starts
// its own Xvfb.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/BenchMain.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Template.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/TrackGround.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RideScript.h"
#include "src/riding/RideSession.h"
#include "src/riding/RiderTemplates.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TrackScene.h"
#include "tests/support/VirtualDisplay.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 600;  // ten seconds of racing at 60 frames a second
constexpr int kWarmUpFrames = 30;
double gMedian = 0, gP99 = 0;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_RaceFrame(benchmark::State& state) {
    std::unique_ptr<mx::test::VirtualDisplay> display;
    if (!std::getenv("DISPLAY")) {
        display = std::make_unique<mx::test::VirtualDisplay>();
        if (!display->ready()) {
            state.SkipWithError(display->why().c_str());
            return;
        }
    }
    engine::LogCapture quiet;
    mx::test::TrackScene scene(std::filesystem::temp_directory_path() / "mx_bench_frame");
    engine::Screen::SetResolution(kWidth, kHeight, false);
    mx::LevelBuilder* builder = scene.Build("mx_d1_l1", "bg_desert");
    engine::Transform* start = builder ? builder->PlacedTrack()->transform()->Find("StartTrack") : nullptr;
    if (!start) {
        state.SkipWithError("the track did not build");
        return;
    }
    const engine::Vector3 spawn = start->position() + engine::Vector3(0.0f, 0.05f, 0.0f);
    auto ride = mx::RideSession::StartAt(
        spawn, [](float x) { return mx::TrackGround::SlopeAt(x); }, "1975", mx::root::GameRoot::RidingTuning());
    if (!ride) {
        state.SkipWithError("no ride");
        return;
    }
    ride->script()->targetSpeed = 14.0f;
    // The ghost: the same bike a few metres back on the track's far side.
    engine::Object::Instantiate(*mx::RiderTemplates::Find("1975"), spawn + engine::Vector3(-4.0f, 0.0f, 1.0f),
                                engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    engine::platform::WindowSettings ws;
    ws.width = kWidth;
    ws.height = kHeight;
    ws.hidden = true;
    ws.vsync = false;
    std::string why;
    auto window = engine::platform::Window::Open(ws, &why);
    if (!window) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto renderer = std::make_unique<engine::platform::GlRenderer>();
    renderer->options().drawColliders = true;
    engine::GameObject* eye = engine::GameObject::Create("BenchCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_farClipPlane(2000.0f);
    eye->transform()->set_eulerAngles({8.0f, 0.0f, 0.0f});

    std::vector<double> cpu;
    for (auto _ : state) {
        cpu.clear();
        // The first frames upload every mesh and texture and have the driver compile its shader variants;
        // they are drawn but not counted.
        for (int i = -kWarmUpFrames; i < kFrames; ++i) {
            scene.runtime().Step(1.0f / 60.0f);
            const mx::CoreMX* core = ride->core();
            const engine::Vector3 bike = core && core->GetTransform() ? core->GetTransform()->position() : spawn;
            eye->transform()->set_position(bike + engine::Vector3(4.0f, 3.5f, -14.0f));
            const double before = ThreadCpuMs();
            renderer->RenderFrame(kWidth, kHeight);
            glFinish();
            if (i >= 0) cpu.push_back(ThreadCpuMs() - before);
            if (i >= 0 && std::getenv("MX_BENCH_TRACE") && cpu.back() > 3.0)
                std::fprintf(stderr, "frame %d: %.2f ms, uploads %d/%d\n", i, cpu.back(), renderer->textureUploads(),
                             renderer->meshUploads());
            window->Swap();
        }
    }
    std::sort(cpu.begin(), cpu.end());
    gMedian = cpu[cpu.size() / 2];
    gP99 = cpu[std::min(cpu.size() - 1, cpu.size() * 99 / 100)];
    state.counters["median_ms"] = gMedian;
    state.counters["p99_ms"] = gP99;
    state.counters["draw_calls"] = static_cast<double>(renderer->drawCalls()) / (kFrames * state.iterations());
    renderer.reset();
    ride.reset();
    window.reset();
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    std::printf(
        "frame: race on mx_d1_l1 with the rider and a ghost, %dx%d: CPU per frame median %.2f ms, p99 %.2f ms "
        "(target p99 at most 4 ms)\n",
        kWidth, kHeight, gMedian, gP99);
    return 0;
}
