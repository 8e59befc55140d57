// Opening a bundle and loading from it, against a plain read of the same file's bytes from a warm
// cache. Targets: opening the bundle and loading one asset under 2 ms; opening it and loading every
// asset at most 5 times the plain read (the x_plain_read counter).
//
// Shipped/...: every bundle the build ships (the level bundles and the resources bundle, from the
// data folder the build writes, or MX_DATA_PATH), each opened and its largest asset loaded, and
// opened and loaded whole, and its payloads inflated with nothing else (the codec's share: the
// bundler stores bundles this small as they are, so that is their checksums and one copy). The rest
// is a synthetic ~20 MB level bundle, larger than any shipped one and above the size the bundler
// stores, to see how loading scales. The same content is written twice: with LZ4
// payloads (what the bundler writes) and with zlib payloads in the version 1 layout (what older builds wrote and
// players may still hold), so the codec's share is seen side by side. InflateOnly decodes every payload on one thread
// into fresh memory with nothing else: the codec's own cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/BenchMain.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/PayloadInflater.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// Textures (smooth gradients with noise in the low bits), their sprites, track meshes and
// item lists: the mix of a level bundle.
void AddContent(BundleWriter& w) {
    std::mt19937 rng(7);
    for (int t = 0; t < 26; ++t) {
        TextureImage img;
        img.width = img.height = 512;
        img.pixels.resize(512 * 512);
        for (std::uint32_t y = 0; y < 512; ++y)
            for (std::uint32_t x = 0; x < 512; ++x)
                img.pixels[y * 512 + x] =
                    Color32(static_cast<std::uint8_t>(x / 2 + (rng() & 15)),
                            static_cast<std::uint8_t>(y / 2 + (rng() & 15)), static_cast<std::uint8_t>(t * 20), 255);
        const auto tex = w.Add("tex_" + std::to_string(t), AssetType::Texture, asset_payloads::EncodeTexture(img));
        for (int s = 0; s < 8; ++s) {
            SpriteFrame f;
            f.rect = Rect(static_cast<float>(s * 64), 0, 64, 64);
            w.Add("sprite_" + std::to_string(t) + "_" + std::to_string(s), AssetType::Sprite,
                  asset_payloads::EncodeSprite(f), static_cast<std::int32_t>(*tex));
        }
    }
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    for (int m = 0; m < 6; ++m) {
        MeshData mesh;
        const int n = 60000;
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(i / 2) * 0.5f;
            mesh.positions.emplace_back(x, std::sin(x * 0.1f) * 3 + jitter(rng), (i % 2) ? 5.0f : -5.0f);
            mesh.normals.emplace_back(jitter(rng), 1.0f, jitter(rng));
            mesh.colors.emplace_back(jitter(rng) + 0.5f, 0.5f, 0.25f, 1.0f);
            mesh.uv.emplace_back(x, static_cast<float>(i % 2));
        }
        for (int i = 0; i + 3 < n; i += 2)
            mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
        w.Add("track_" + std::to_string(m), AssetType::Mesh, asset_payloads::EncodeMesh(mesh, nullptr));
    }
    for (int i = 0; i < 200; ++i) {
        std::string text = R"({"Props":[)";
        for (int k = 0; k < 50; ++k)
            text += R"({"Name":"Prop)" + std::to_string(rng() % 1000) + R"(","Position":{"X":)" +
                    std::to_string(rng() % 5000) + R"(,"Y":0,"Z":0}},)";
        text += "{}]}";
        w.Add("items_" + std::to_string(i), AssetType::Text, text);
    }
}

#ifndef MX_BENCH_SHIPPED_DATA_DIR
#define MX_BENCH_SHIPPED_DATA_DIR ""
#endif

// A bundle file the build ships.
struct ShippedBundle {
    std::string name;
    std::string path;
    std::uint64_t size = 0;
    std::string largest;  // the asset with the most bytes once inflated
};

std::vector<ShippedBundle> FindShippedBundles() {
    const char* env = std::getenv("MX_DATA_PATH");
    const std::filesystem::path data = env && *env ? env : MX_BENCH_SHIPPED_DATA_DIR;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data / "assetbundles" / "android" / "levels", ec))
        if (e.is_regular_file()) files.push_back(e.path());
    if (std::filesystem::is_regular_file(data / "Resources" / "resources.bundle"))
        files.push_back(data / "Resources" / "resources.bundle");
    std::sort(files.begin(), files.end());
    std::vector<ShippedBundle> out;
    for (const auto& f : files) {
        std::string error;
        auto file = BundleFile::OpenPath(f.string(), &error);
        if (!file) {
            std::fprintf(stderr, "bench_bundles: %s is not a bundle: %s\n", f.string().c_str(), error.c_str());
            continue;
        }
        ShippedBundle b;
        b.name = f.filename().string();
        b.path = f.string();
        b.size = file->fileSize();
        std::uint64_t most = 0;
        for (const auto& e : file->entries())
            if (!e.isSubAsset() && (b.largest.empty() || e.rawSize > most)) most = e.rawSize, b.largest = e.name;
        out.push_back(std::move(b));
    }
    return out;
}

// One file per process and codec, removed at exit: several checkouts share /tmp.
class BenchBundle {
public:
    explicit BenchBundle(PayloadCodec codec) {
        path_ = (std::filesystem::temp_directory_path() / ("mx_bench_bundles_" + std::to_string(::getpid()) + "_" +
                                                           std::string(PayloadCodecName(codec)) + ".bundle"))
                    .string();
        BundleWriter w(6, codec);
        AddContent(w);
        w.WriteToFile(path_, nullptr);
        size_ = std::filesystem::file_size(path_);
    }
    ~BenchBundle() {
        if (!std::getenv("KEEP")) std::filesystem::remove(path_);
    }
    const std::string& path() const { return path_; }
    std::uint64_t size() const { return size_; }

private:
    std::string path_;
    std::uint64_t size_ = 0;
};

const BenchBundle& Bundle(PayloadCodec codec) {
    static const BenchBundle lz4(PayloadCodec::Lz4);
    static const BenchBundle zlib(PayloadCodec::Zlib);
    return codec == PayloadCodec::Lz4 ? lz4 : zlib;
}

PayloadCodec CodecArg(const benchmark::State& state) {
    return state.range(0) == 0 ? PayloadCodec::Lz4 : PayloadCodec::Zlib;
}

void ReadWhole(const std::string& path, std::vector<char>& buffer) {
    std::ifstream in(path, std::ios::binary);
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
}

// Plain reads of the file into fresh memory, as opening a bundle reads it, back to back from the
// same warm cache for at least `seconds` and 20 reads (the fastest of a few reads into memory
// already touched made every load look slower than it is): their time and count.
struct PlainReads {
    double seconds = 0;
    std::int64_t count = 0;
};

PlainReads ReadFor(const std::string& path, std::uint64_t size, double seconds) {
    const auto t0 = std::chrono::steady_clock::now();
    PlainReads r;
    do {
        std::vector<char> buffer(size);
        ReadWhole(path, buffer);
        ++r.count;
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } while (r.seconds < seconds || r.count < 20);
    return r;
}

// The yardstick: `load` timed against plain reads of the same file taken in the same stretch of
// time. Blocks of loads and blocks of reads, 10 ms or more each, alternate, and x_plain_read is the
// mean load over the mean read. Timed apart (20 ms of reads before the loads and 20 after), a slow
// spell of this shared machine that fell on the loads alone put a whole run's ratio a fifth higher.
template <class Load>
void TimeAgainstPlainReads(benchmark::State& state, const std::string& path, std::uint64_t size, Load&& load) {
    using Clock = std::chrono::steady_clock;
    constexpr double kBlockSeconds = 0.01;
    const auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    PlainReads reads;
    const auto readBlock = [&] {
        const PlainReads r = ReadFor(path, size, kBlockSeconds);
        reads.seconds += r.seconds;
        reads.count += r.count;
    };
    readBlock();
    double loadSeconds = 0;
    std::int64_t loads = 0;
    auto block = Clock::now();
    for (auto _ : state) {
        load();
        ++loads;
        if (since(block) < kBlockSeconds) continue;
        loadSeconds += since(block);
        state.PauseTiming();
        readBlock();
        state.ResumeTiming();
        block = Clock::now();
    }
    loadSeconds += since(block);
    readBlock();
    const double plain = reads.seconds / static_cast<double>(reads.count);
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["x_plain_read"] = loadSeconds / static_cast<double>(std::max<std::int64_t>(loads, 1)) / plain;
}

void Label(benchmark::State& state, const BenchBundle& b) {
    state.SetLabel(std::string(PayloadCodecName(CodecArg(state))));
    state.counters["file_MB"] = static_cast<double>(b.size()) / (1 << 20);
}

void BM_PlainRead(benchmark::State& state) {
    const BenchBundle& b = Bundle(CodecArg(state));
    std::vector<char> buffer(b.size());
    for (auto _ : state) ReadWhole(b.path(), buffer);
    Label(state, b);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}

void BM_InflateOnly(benchmark::State& state) {
    const BenchBundle& b = Bundle(CodecArg(state));
    auto file = BundleFile::OpenPath(b.path(), nullptr, /*verifyPayloads=*/false);
    std::vector<unsigned char> stored;
    for (auto _ : state) {
        for (const auto& e : file->entries()) {
            file->ReadStored(e, stored, nullptr);
            // Fresh memory per asset, as a load must hand each asset its own.
            std::vector<unsigned char> raw(e.rawSize);
            PayloadInflater in(stored, e.rawSize, e.codec);
            in.Read(raw.data(), raw.size());
            benchmark::DoNotOptimize(raw.data());
        }
    }
    Label(state, b);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}

// Open, load one asset (a 1 MB texture, a 2.9 MB track mesh or a small text), close.
void BM_OpenAndLoadOne(benchmark::State& state, const char* name) {
    Runtime runtime;
    const BenchBundle& b = Bundle(CodecArg(state));
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(b.path());
        auto asset = bundle->LoadAsset(name);
        benchmark::DoNotOptimize(asset.get());
        bundle->Unload(false);
    }
    Label(state, b);
}

void BM_OpenAndLoadAll(benchmark::State& state) {
    Runtime runtime;
    const BenchBundle& b = Bundle(CodecArg(state));
    std::size_t count = 0;
    TimeAgainstPlainReads(state, b.path(), b.size(), [&] {
        auto bundle = AssetBundle::LoadFromFile(b.path());
        auto all = bundle->LoadAllAssets<Object>();
        count = all.size();
        bundle->Unload(false);
        benchmark::DoNotOptimize(all.data());
    });
    Label(state, b);
    state.counters["assets"] = static_cast<double>(count);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}

// The codec's own share of a shipped bundle: every payload inflated, nothing made of it.
void BM_ShippedInflateOnly(benchmark::State& state, const ShippedBundle& b) {
    auto file = BundleFile::OpenPath(b.path, nullptr, /*verifyPayloads=*/false);
    std::vector<unsigned char> stored, raw;
    std::uint64_t rawBytes = 0;
    for (auto _ : state) {
        rawBytes = 0;
        for (const auto& e : file->entries()) {
            file->ReadStored(e, stored, nullptr);
            raw.resize(e.rawSize);
            PayloadInflater in(stored, e.rawSize, e.codec);
            in.Read(raw.data(), raw.size());
            benchmark::DoNotOptimize(raw.data());
            rawBytes += e.rawSize;
        }
    }
    state.counters["raw_KB"] = static_cast<double>(rawBytes) / 1024;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rawBytes));
}

void BM_ShippedOpenAndLoadOne(benchmark::State& state, const ShippedBundle& b) {
    Runtime runtime;
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(b.path);
        auto asset = bundle->LoadAsset(b.largest);
        if (!asset) state.SkipWithError(("cannot load " + b.largest).c_str());
        benchmark::DoNotOptimize(asset.get());
        bundle->Unload(false);
    }
    state.SetLabel(b.largest);
    state.counters["file_KB"] = static_cast<double>(b.size) / 1024;
}

void BM_ShippedOpenAndLoadAll(benchmark::State& state, const ShippedBundle& b) {
    Runtime runtime;
    std::size_t count = 0;
    TimeAgainstPlainReads(state, b.path, b.size, [&] {
        auto bundle = AssetBundle::LoadFromFile(b.path);
        auto all = bundle->LoadAllAssets<Object>();
        count = all.size();
        bundle->Unload(false);
        benchmark::DoNotOptimize(all.data());
    });
    state.counters["file_KB"] = static_cast<double>(b.size) / 1024;
    state.counters["assets"] = static_cast<double>(count);
}

// Arg 0: LZ4 (the bundler's output); arg 1: zlib, version 1 layout.
BENCHMARK(BM_PlainRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndLoadOne, texture, "tex_13")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndLoadOne, mesh, "track_3")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndLoadOne, text, "items_100")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndLoadAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<ShippedBundle> shipped = FindShippedBundles();
    if (shipped.empty()) std::fprintf(stderr, "bench_bundles: no shipped bundles found; build mx_content\n");
    for (const ShippedBundle& b : shipped) {
        benchmark::RegisterBenchmark(("Shipped/OpenAndLoadOne/" + b.name).c_str(), BM_ShippedOpenAndLoadOne, b)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Shipped/OpenAndLoadAll/" + b.name).c_str(), BM_ShippedOpenAndLoadAll, b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Shipped/InflateOnly/" + b.name).c_str(), BM_ShippedInflateOnly, b)
            ->Unit(benchmark::kMillisecond);
    }
    if (!mx::bench::RunBenchmarks(argc, argv)) return 1;
    return 0;
}
