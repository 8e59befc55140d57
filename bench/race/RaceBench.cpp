// One whole MX race in the composed game's track scene, headless: the level manager spawns and wires bike "1975",
// the start sequence runs from the intro through banner, readiness and lights, the scripted rider rides the test
// track to the finish, the scoring and the race clock follow (60 frames a second, physics at 50 Hz). Prints how many
// times faster than real time the race runs on one core, from the scene's load to the finish (the target is at
// least 300). The one-ghost case races the same track against a seeded opponent's recorded run (the
// build's opponents), its ghost spawned, dressed and riding its record every frame beside the player.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <time.h>

#include "bench/support/BenchMain.h"
#include "app/root/GameRoot.h"
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SecureStorage.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/levels/LevelRideScript.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/Compressor.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayJson.h"
#include "src/riding/UIGameInputHandler.h"

namespace {

constexpr float kLimitSeconds = 120.0f;
double gBestRatio = 0.0;
double gBestCpuRatio = 0.0;
double gRaceSeconds = 0.0;

// This thread's processor time: on a shared machine the wall clock also counts the time others had the core.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The seeded opponent's run on the track, as the opponent search decodes it; none when the build has no
// opponents.
std::optional<mx::ReplayData> GhostOfTheTrack() {
#ifdef MX_BENCH_OPPONENTS_DIR
    std::ifstream in(MX_BENCH_OPPONENTS_DIR "/replays/mx_d1_l1_1.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = mx::Compressor::Decompress(text);
    std::optional<mx::Replay> run = json.ok() ? mx::ReplayJson::FromJson(json.value()) : std::nullopt;
    if (!run) return std::nullopt;
    mx::ReplayData data;
    data.ReplayObject.vehicleId = "1975";
    data.ReplayObject.vehicleCustomization = {{"AppliedBike", "1975"}};
    data.DecodedReplays = {run, run};
    return data;
#else
    return std::nullopt;
#endif
}

void RaceToTheFinish(benchmark::State& state, bool withGhost) {
    const std::optional<mx::ReplayData> ghost = withGhost ? GhostOfTheTrack() : std::nullopt;
    if (withGhost && !ghost) {
        state.SkipWithError("no recorded opponent run in the build");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mx_bench_race";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        engine::LogCapture quiet;
        mx::root::Substitutes substitutes;
        substitutes.persistentFolder = folder;
        engine::RuntimeSettings settings = mx::root::GameRoot::EngineSettings(substitutes);
        settings.logToConsole = false;
        auto rt = std::make_unique<engine::Runtime>(settings);
        mx::UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        mx::MultiplayerReplaysLoader::GhostData = ghost;
        mx::root::GameRoot::Compose(substitutes);
        mx::root::GameRoot::RegisterScenes();
        mx::GameLevel track("mx_d1_l1", "", "MX_D1_L1", 2, 0, 0, 0);
        mx::Loader::Instance()->set_LoadingTrackLevel(std::make_shared<mx::TrackLevelInfo>(
            mx::PlayMode::Multiplayer, std::nullopt, track, false, std::function<void()>()));
        bool finished = false;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const float from = engine::Time::time();
        engine::SceneManager::LoadScene(mx::Loader::LevelScene);
        rt->Step();
        mx::LevelManager* level = mx::LevelManager::Instance();
        if (level != nullptr) {
            level->OnRaceFinished().Add([&finished] { finished = true; });
            engine::GameObject::Create("Rider")->AddComponent<mx::LevelRideScript>();
            while (!finished && engine::Time::time() - from < kLimitSeconds) rt->Step();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const double raced = engine::Time::time() - from;

        state.PauseTiming();
        if (!finished) {
            state.SkipWithError(level == nullptr ? "no level manager in the track scene" : "the race never finished");
        } else {
            const double ratio = raced / wall;
            // The summary line is the race alone's; the ghost's case has its counters.
            if (!withGhost) {
                if (ratio > gBestRatio) gBestRatio = ratio;
                if (raced / cpu > gBestCpuRatio) gBestCpuRatio = raced / cpu;
                gRaceSeconds = raced;
            }
            state.counters["x_realtime"] = ratio;
            state.counters["x_realtime_cpu"] = raced / cpu;
            state.counters["race_s"] = raced;
        }
        mx::MultiplayerReplaysLoader::GhostData.reset();
        mx::root::GameRoot::Release();
        engine::storage::SecureStorage::Close();
        engine::storage::PlayerPrefs::Close();
        rt.reset();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        if (!finished) break;
    }
}
void BM_MxRaceToTheFinish(benchmark::State& state) {
    RaceToTheFinish(state, false);
}
BENCHMARK(BM_MxRaceToTheFinish)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MxRaceAgainstOneGhost(benchmark::State& state) {
    RaceToTheFinish(state, true);
}
BENCHMARK(BM_MxRaceAgainstOneGhost)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    std::printf(
        "race: one MX race of %.1f s from the track scene's load to the finish, best %.0f times faster than "
        "real time (target 300); %.0f times by this thread's processor time\n",
        gRaceSeconds, gBestRatio, gBestCpuRatio);
    return 0;
}
