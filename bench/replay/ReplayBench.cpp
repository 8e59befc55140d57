// Replay text size and speed for a 60 s ride sampled at the 0.02 s fixed step: the text posted
// after every race and fetched (four of them) for every opponent.
//
//   bench_replay                       figures per run, then the timings
//   bench_replay --benchmark_filter=Encode
//
// Target: encoding (JSON, gzip, prefix, Base64) and decoding (the way back, into the record) each at
// most 1.5 times zlib alone on the same JSON (the x_zlib counters; ZlibDeflate and ZlibInflate are
// that yardstick on its own, through zlib's own calls; the engine reads whole members with libdeflate).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <string>

#include "bench/support/BenchMain.h"
#include "engine/codec/Gzip.h"
#include "src/frame/MathExtension.h"
#include "src/replays/Compressor.h"
#include "src/replays/Replay.h"
#include "src/replays/ReplayJson.h"

namespace {

constexpr float kRideSeconds = 60.0f;
constexpr float kFixedStep = 0.02f;

// A plausible run: rolling terrain with a jump every 6 s (a flip in every third), lean and head-look
// changes about once a second, an accelerator press every 2.5 s, a few tricks and scrubs, one crash.
mx::Replay RecordedRide() {
    std::mt19937 random(60);
    std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
    mx::Replay r;
    r.WhipScrubSwitch.emplace_back(0.0f, 0.0f);
    const int samples = static_cast<int>(kRideSeconds / kFixedStep);
    float x = 0.0f;
    for (int i = 1; i <= samples; ++i) {
        const float t = i * kFixedStep;
        const float speed = 14.0f + 3.0f * std::sin(t * 0.4f);
        x += speed * kFixedStep;
        const float phase = std::fmod(t, 6.0f);
        const bool airborne = phase > 4.5f;
        float y = 2.0f + 0.8f * std::sin(x * 0.05f);
        float angle = 4.0f * std::sin(x * 0.05f + 1.0f);
        if (airborne) {
            const float u = (phase - 4.5f) / 1.5f;
            y += 6.0f * u * (1.0f - u) * 4.0f;
            if (static_cast<int>(t / 6.0f) % 3 == 2) angle += 360.0f * u;
        }
        angle = std::fmod(angle + 360.0f, 360.0f);
        r.BodyAngle.push_back(mx::MathExtension::AfterDot(angle, 1));
        r.BikeBodyPosition.emplace_back(x, y + jitter(random));
        r.PlayerHipsPosition.emplace_back(0.12f + 0.05f * std::sin(t * 3.0f), 0.95f + jitter(random));
        if (i % 50 == 0) r.LeanEvents.push_back({t, static_cast<mx::LeanStates>((i / 50) % 4)});
        if (i % 65 == 0) r.HeadLookStateEvents.push_back({t, static_cast<mx::HeadLookState>((i / 65) % 3)});
        if (i % 125 == 0) r.AccellerationEvents.push_back({t, 1.7f, false});
        if (airborne && std::fmod(phase, 1.5f) < kFixedStep) r.TricksEvents.push_back({t, i % 8, 0.8f});
        if (i % 700 == 0) r.ScrubEvents.emplace_back(t, 0.6f);
    }
    r.CrashEvents.emplace_back(41.3f, 0.0f);
    r.ReplayTime = kRideSeconds;
    r.TotalScores = 12450;
    r.TotalTricks = static_cast<int>(r.TricksEvents.size());
    r.Flow = 71;
    r.Execution = 64;
    r.Style = 58;
    r.Difficulty = 80;
    r.Variety = 49;
    return r;
}

const mx::Replay& Ride() {
    static const mx::Replay ride = RecordedRide();
    return ride;
}

const std::string& RideText() {
    static const std::string text = mx::Compressor::Compress(mx::ReplayJson::ToJson(Ride()));
    return text;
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

// The fastest of a few runs of `f`, in seconds.
template <class F>
double Best(F f) {
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

double ZlibDeflateSeconds() {
    static const double s = Best([] { benchmark::DoNotOptimize(engine::codec::Gzip::Compress(JsonBytes())); });
    return s;
}
double ZlibInflateSeconds() {
    static const double s = Best([] { benchmark::DoNotOptimize(ZlibInflate(GzBytes(), JsonBytes().size())); });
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
    state.counters["text_bytes_per_ride_s"] = static_cast<double>(RideText().size()) / kRideSeconds;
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
    const std::size_t samples = Ride().BodyAngle.size();
    const std::size_t json = mx::ReplayJson::ToJson(Ride()).size();
    const std::size_t text = RideText().size();
    std::printf(
        "ride: %.0f s, %zu samples; JSON %zu bytes; replay text %zu bytes = %.0f bytes (%.2f KB) per second "
        "of ride (target at most 512)\n",
        kRideSeconds, samples, json, text, text / kRideSeconds, text / kRideSeconds / 1024.0);
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    return 0;
}
