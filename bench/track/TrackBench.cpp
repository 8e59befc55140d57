// Building a track scene through the game's track builder: the level and background bundles opened
// and read, the track, its props, the unique props and every background tile placed, from the build
// request to the level's build-complete event. The frames the builder waits through on the virtual
// clock cost only their empty loop. Each shipped track is one case; the largest is reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchMain.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "src/content/holders/BundleUnpacker.h"
#include "tests/support/TrackScene.h"

namespace {

struct Track {
    const char* level;
    const char* background;
};
const Track kTracks[] = {{"mx_d1_l1", "bg_desert"},  {"mx_d1_l2", "bg_forest"},  {"mx_d1_l3", "bg_forest"},
                         {"fmx_d1_l1", "bg_desert"}, {"fmx_d1_l2", "bg_forest"}, {"fmx_d1_l3", "bg_desert"},
                         {"sx_d1_l1", "bg_stadium"}, {"sx_d1_l2", "bg_stadium"}, {"sx_d1_l3", "bg_stadium"}};

std::string gLargest;
double gLargestMs = 0.0;

std::uintmax_t BundleSize(const std::string& name) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        engine::Application::streamingAssetsPath() + "/assetbundles/android/levels/" + name, ec);
    return ec ? 0 : size;
}

void BM_BuildTrackScene(benchmark::State& state) {
    const Track& track = kTracks[state.range(0)];
    engine::LogCapture quiet;
    mx::test::TrackScene scene(std::filesystem::temp_directory_path() / "mx_bench_track");
    double best = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        // Every case opens its bundles from the file, as a scene's first build does.
        mx::BundleUnpacker::CloseUnused();
        mx::LevelBuilder* builder = mx::test::TrackScene::MakeBuilder(track.level, track.background);
        bool complete = false;
        builder->BuildLevelComplete.Add([&complete] { complete = true; });
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        builder->Build();
        scene.runtime().RunUntil([&complete] { return complete; }, 60.0f);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!complete) {
            state.SkipWithError("the build did not complete");
            break;
        }
        best = std::min(best, ms);
        state.counters["props"] = static_cast<double>(builder->PlacedProps().size());
        state.counters["tiles"] = static_cast<double>(builder->PlacedTiles().size());
        engine::Object::DestroyImmediate(builder->_trackParent.Get()->gameObject());
        engine::Object::DestroyImmediate(builder->_backParent.Get()->gameObject());
        engine::Object::DestroyImmediate(builder->gameObject());
        state.ResumeTiming();
    }
    state.counters["bundle_kB"] = static_cast<double>(BundleSize(track.level)) / 1024.0;
    static std::uintmax_t largestSize = 0;
    if (BundleSize(track.level) > largestSize) {
        largestSize = BundleSize(track.level);
        gLargest = track.level;
        gLargestMs = best;
    }
}
BENCHMARK(BM_BuildTrackScene)
    ->DenseRange(0, static_cast<int>(std::size(kTracks)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    if (!gLargest.empty())
        std::printf("track: the largest track, %s, builds its scene in %.1f ms (best of its runs)\n", gLargest.c_str(),
                    gLargestMs);
    return 0;
}
