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

// The yardstick: the file read into fresh memory, as opening a bundle reads it, from the same warm
// cache, and averaged over at least 20 ms as the loads set against it are (the fastest of a few
// reads into memory already touched made every load look slower than it is).
double PlainReadSeconds(const std::string& path, std::uint64_t size) {
    const auto t0 = std::chrono::steady_clock::now();
    double elapsed = 0;
    int reads = 0;
    do {
        std::vector<char> buffer(size);
        ReadWhole(path, buffer);
        ++reads;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } while (elapsed < 0.02 || reads < 20);
    return elapsed / reads;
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
    const double before = PlainReadSeconds(b.path(), b.size());
    std::size_t count = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(b.path());
        auto all = bundle->LoadAllAssets<Object>();
        count = all.size();
        bundle->Unload(false);
        benchmark::DoNotOptimize(all.data());
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    const double plain = (before + PlainReadSeconds(b.path(), b.size())) / 2;
    Label(state, b);
    state.counters["assets"] = static_cast<double>(count);
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["x_plain_read"] = each / plain;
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
    const double before = PlainReadSeconds(b.path, b.size);
    std::size_t count = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(b.path);
        auto all = bundle->LoadAllAssets<Object>();
        count = all.size();
        bundle->Unload(false);
        benchmark::DoNotOptimize(all.data());
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    // Read again after the loads and averaged: one read before them alone swung by a third between
    // runs, and the ratio with it.
    const double plain = (before + PlainReadSeconds(b.path, b.size)) / 2;
    state.counters["file_KB"] = static_cast<double>(b.size) / 1024;
    state.counters["assets"] = static_cast<double>(count);
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["x_plain_read"] = each / plain;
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
