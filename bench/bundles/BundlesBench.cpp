// Opening a ~20 MB bundle and loading every asset in it, against two yardsticks on the same
// file: reading it twice from a warm cache, and inflating every payload on one thread into
// fresh memory with nothing else. Loading is decompression-bound; LoadAllAssets spreads the
// inflating over several threads, so open + load-all should come in well under the
// one-thread inflate time, the header/index parse, checksum pass and object creation adding
// little on top.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/PayloadInflater.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;

const std::string& BundlePath() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() / "mx_bench_bundles_20mb.bundle";
        std::mt19937 rng(7);
        BundleWriter w(6);
        // Textures: smooth gradients with noise in the low bits, about 2:1 under zlib.
        for (int t = 0; t < 26; ++t) {
            TextureImage img;
            img.width = img.height = 512;
            img.pixels.resize(512 * 512);
            for (std::uint32_t y = 0; y < 512; ++y)
                for (std::uint32_t x = 0; x < 512; ++x)
                    img.pixels[y * 512 + x] = Color32(static_cast<std::uint8_t>(x / 2 + (rng() & 15)),
                                                      static_cast<std::uint8_t>(y / 2 + (rng() & 15)),
                                                      static_cast<std::uint8_t>(t * 20), 255);
            const auto tex = w.Add("tex_" + std::to_string(t), AssetType::Texture, asset_payloads::EncodeTexture(img));
            for (int s = 0; s < 8; ++s) {
                SpriteFrame f;
                f.rect = Rect(static_cast<float>(s * 64), 0, 64, 64);
                w.Add("sprite_" + std::to_string(t) + "_" + std::to_string(s), AssetType::Sprite,
                      asset_payloads::EncodeSprite(f), static_cast<std::int32_t>(*tex));
            }
        }
        // Track meshes: a long strip with per-vertex data.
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
        w.WriteToFile(p.string(), nullptr);
        return p.string();
    }();
    return path;
}

std::uint64_t FileSize() {
    return std::filesystem::file_size(BundlePath());
}

void BM_ReadFileTwice(benchmark::State& state) {
    std::vector<char> buffer(FileSize());
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            std::ifstream in(BundlePath(), std::ios::binary);
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize() * 2));
}

void BM_InflateOnly(benchmark::State& state) {
    auto file = BundleFile::OpenPath(BundlePath(), nullptr, /*verifyPayloads=*/false);
    std::vector<unsigned char> stored;
    for (auto _ : state) {
        for (const auto& e : file->entries()) {
            file->ReadStored(e, stored, nullptr);
            // Fresh memory per asset, as a load must hand each asset its own.
            std::vector<unsigned char> raw(e.rawSize);
            PayloadInflater in(stored, e.rawSize);
            in.Read(raw.data(), raw.size());
            benchmark::DoNotOptimize(raw.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize()));
}

void BM_OpenAndLoadAll(benchmark::State& state) {
    Runtime runtime;
    std::size_t count = 0;
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(BundlePath());
        auto all = bundle->LoadAllAssets<Object>();
        count = all.size();
        bundle->Unload(false);
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["assets"] = static_cast<double>(count);
    state.counters["file_MB"] = static_cast<double>(FileSize()) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize()));
}

BENCHMARK(BM_ReadFileTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndLoadAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
