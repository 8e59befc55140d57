// Replay text size and speed for a real recorded ride of about 60 s: the scripted rider rides the
// longest MX track slowly in the composed game, whose recorder samples it on the 0.02 s physics step and
// posts its replay text, the text posted after every race and fetched (four of them) for every opponent;
// the same track's race at full speed is measured beside it.
//
//   bench_replay                       figures per run, then the timings
//   bench_replay --benchmark_filter=Encode
//
// Targets: at most 0.5 KB of replay text (Base64 included) per second of ride; encoding (JSON, gzip,
// prefix, Base64) and decoding (the way back, into the record) each at most 1.5 times zlib alone on
// the same JSON (the x_zlib counters; ZlibDeflate and ZlibInflate are that yardstick on its own,
// through zlib's own calls; the engine reads whole members with libdeflate).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "bench/support/BenchMain.h"
#include "engine/codec/Gzip.h"
#include "src/levels/LevelRideScript.h"
#include "src/replays/Compressor.h"
#include "src/replays/Replay.h"
#include "src/replays/ReplayJson.h"
#include "tools/opponents/src/OpponentRides.h"

namespace {

// The longest MX track ridden slowly, so the run lasts about a minute; the race at the scripted
// rider's own speed is measured beside it (a third of the time, livelier samples).
constexpr const char* kTrack = "mx_d1_l2";
constexpr const char* kLevel = "MX_D1_L2";
constexpr float kSpeed = 5.0f;

struct RecordedRun {
    mx::Replay replay;
    std::string text;
};

const RecordedRun& Recorded() {
    static const RecordedRun run = [] {
        RecordedRun out;
        mx::opponents::CatalogueLevel track{mx::GameLevel(kTrack, "", kLevel, 2, 0, 0, 0), "0_1"};
        const auto folder = std::filesystem::temp_directory_path() / "mx_bench_replay";
        const auto ride = mx::opponents::OpponentRides::RideTrack(std::getenv("MX_DATA_PATH"), folder, track, kSpeed);
        if (!ride) {
            std::fprintf(stderr, "bench_replay: the recorded ride did not finish\n");
            std::exit(1);
        }
        out.text = ride->replayText;
        auto json = mx::Compressor::Decompress(out.text);
        std::optional<mx::Replay> replay = json.ok() ? mx::ReplayJson::FromJson(json.value()) : std::nullopt;
        if (!replay) {
            std::fprintf(stderr, "bench_replay: the recorded replay text does not decode\n");
            std::exit(1);
        }
        out.replay = std::move(*replay);
        return out;
    }();
    return run;
}

const mx::Replay& Ride() {
    return Recorded().replay;
}

const std::string& RideText() {
    return Recorded().text;
}

std::span<const std::uint8_t> JsonBytes() {
    static const std::string json = mx::ReplayJson::ToJson(Ride());
    return std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
}

const engine::codec::Bytes& GzBytes() {
    static const engine::codec::Bytes gz = engine::codec::Gzip::Compress(JsonBytes()).value();
    return gz;
}

// zlib's own inflate of the gzip member, the yardstick: the engine's reader may use a faster
// library, and the figure says how it compares with plain zlib.
std::string ZlibInflate(const engine::codec::Bytes& gz, std::size_t size) {
    std::string out(size, '\0');
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    zs.next_in = const_cast<Bytef*>(gz.data());
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(size);
    inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    return out;
}

// The mean time of `f` over at least 30 runs and 20 ms, in seconds: the same statistic as the loops
// set against it (the fastest of a few runs made every ratio look worse than it is).
template <class F>
double Mean(F f) {
    const auto t0 = std::chrono::steady_clock::now();
    double elapsed = 0;
    int runs = 0;
    do {
        f();
        ++runs;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } while (elapsed < 0.02 || runs < 30);
    return elapsed / runs;
}

double ZlibDeflateSeconds() {
    static const double s = Mean([] { benchmark::DoNotOptimize(engine::codec::Gzip::Compress(JsonBytes())); });
    return s;
}
double ZlibInflateSeconds() {
    static const double s = Mean([] { benchmark::DoNotOptimize(ZlibInflate(GzBytes(), JsonBytes().size())); });
    return s;
}

// Per-iteration time of the loop just run against zlib alone.
void SetRatio(benchmark::State& state, std::chrono::steady_clock::time_point start, double zlibSeconds) {
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    state.counters["x_zlib"] = each / zlibSeconds;
}

void SetSizeCounters(benchmark::State& state) {
    state.counters["json_bytes"] = static_cast<double>(mx::ReplayJson::ToJson(Ride()).size());
    state.counters["text_bytes"] = static_cast<double>(RideText().size());
    state.counters["text_bytes_per_ride_s"] = static_cast<double>(RideText().size()) / Ride().ReplayTime;
}

void BM_EncodeReplay(benchmark::State& state) {
    const double zlib = ZlibDeflateSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string text = mx::Compressor::Compress(mx::ReplayJson::ToJson(Ride()));
        benchmark::DoNotOptimize(text);
    }
    SetRatio(state, start, zlib);
    SetSizeCounters(state);
}
BENCHMARK(BM_EncodeReplay)->Unit(benchmark::kMillisecond);

void BM_DecodeReplay(benchmark::State& state) {
    const double zlib = ZlibInflateSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto json = mx::Compressor::Decompress(RideText());
        auto replay = mx::ReplayJson::FromJson(json.value());
        benchmark::DoNotOptimize(replay);
    }
    SetRatio(state, start, zlib);
    SetSizeCounters(state);
}
BENCHMARK(BM_DecodeReplay)->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeReplay(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = mx::Compressor::Compress(mx::ReplayJson::ToJson(Ride()));
        auto replay = mx::ReplayJson::FromJson(mx::Compressor::Decompress(text).value());
        benchmark::DoNotOptimize(replay);
    }
    SetSizeCounters(state);
}
BENCHMARK(BM_EncodeAndDecodeReplay)->Unit(benchmark::kMillisecond);

// zlib alone on the ride's JSON: the yardstick.
void BM_ZlibDeflate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::codec::Gzip::Compress(JsonBytes()));
}
BENCHMARK(BM_ZlibDeflate)->Unit(benchmark::kMillisecond);

void BM_ZlibInflate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ZlibInflate(GzBytes(), JsonBytes().size()));
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);

// The parts, to see where the time goes.
void BM_PartJsonWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::string json = mx::ReplayJson::ToJson(Ride());
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_PartJsonWrite)->Unit(benchmark::kMillisecond);

void BM_PartJsonRead(benchmark::State& state) {
    const std::string json = mx::ReplayJson::ToJson(Ride());
    for (auto _ : state) {
        auto replay = mx::ReplayJson::FromJson(json);
        benchmark::DoNotOptimize(replay);
    }
}
BENCHMARK(BM_PartJsonRead)->Unit(benchmark::kMillisecond);

// Base64, prefix and inflate: the replay text back to its JSON.
void BM_PartUnpack(benchmark::State& state) {
    for (auto _ : state) {
        auto json = mx::Compressor::Decompress(RideText());
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_PartUnpack)->Unit(benchmark::kMillisecond);

// Deflate of the ride's JSON by level (the replay text uses zlib's default, 6); gz_bytes is the
// member's size, which the Base64 text grows by a third.
void BM_PartDeflateLevel(benchmark::State& state) {
    const std::string json = mx::ReplayJson::ToJson(Ride());
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    std::size_t size = 0;
    for (auto _ : state) {
        auto gz = engine::codec::Gzip::Compress(bytes, static_cast<int>(state.range(0)));
        size = gz.value().size();
        benchmark::DoNotOptimize(gz);
    }
    state.counters["gz_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PartDeflateLevel)->Arg(1)->Arg(5)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#ifdef MX_BENCH_SHIPPED_DATA_DIR
    setenv("MX_DATA_PATH", MX_BENCH_SHIPPED_DATA_DIR, 0);
#endif
    if (std::getenv("MX_DATA_PATH") == nullptr) {
        std::fprintf(stderr, "bench_replay: MX_DATA_PATH names no shipped data\n");
        return 1;
    }
    const mx::Replay& ride = Ride();
    const std::size_t samples = ride.BodyAngle.size();
    const std::string json = mx::ReplayJson::ToJson(ride);
    const std::size_t text = RideText().size();
    const double seconds = ride.ReplayTime;
    // What the size is made of: the three sample lists against the events and totals.
    mx::Replay samplesOnly;
    samplesOnly.BodyAngle = ride.BodyAngle;
    samplesOnly.BikeBodyPosition = ride.BikeBodyPosition;
    samplesOnly.PlayerHipsPosition = ride.PlayerHipsPosition;
    const std::size_t samplesText = mx::Compressor::Compress(mx::ReplayJson::ToJson(samplesOnly)).size();
    std::printf(
        "ride: %.1f s recorded on %s at %.0f m/s, %zu samples; JSON %zu bytes; replay text %zu bytes = %.0f "
        "bytes (%.2f KB) per second of ride (target at most 512); the samples alone make %zu bytes of it\n",
        seconds, kLevel, static_cast<double>(kSpeed), samples, json.size(), text, text / seconds,
        text / seconds / 1024.0, samplesText);
    const auto race = mx::opponents::OpponentRides::RideTrack(
        std::getenv("MX_DATA_PATH"), std::filesystem::temp_directory_path() / "mx_bench_replay",
        {mx::GameLevel(kTrack, "", kLevel, 2, 0, 0, 0), "0_1"}, mx::LevelRideScript::kTargetSpeed);
    if (race) {
        std::printf("race: %.1f s at %.0f m/s, replay text %zu bytes = %.0f bytes (%.2f KB) per second of ride\n",
                    static_cast<double>(race->seconds), static_cast<double>(mx::LevelRideScript::kTargetSpeed),
                    race->replayText.size(), race->replayText.size() / race->seconds,
                    race->replayText.size() / race->seconds / 1024.0);
    }
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    return 0;
}
