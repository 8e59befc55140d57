#include "engine/bundles/DecodedAsset.h"

#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/PayloadInflater.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

namespace {
constexpr std::uint64_t kMaxTemplateSize = 64ull << 20;
}

DecodedAsset DecodedAsset::Decode(const BundleFile& file, const BundleIndexEntry& entry,
                                  std::vector<unsigned char>& stored) {
    DecodedAsset out;
    out.entry = &entry;
    std::string error;
    if (!file.ReadStored(entry, stored, &error)) {
        out.error = error;
        return out;
    }
    PayloadInflater in(stored, entry.rawSize);
    bool ok = false;
    switch (entry.type) {
        case AssetType::Text:
        case AssetType::Template:
            // A parsed JSON tree takes several times its text; keep templates to a sane size.
            if (entry.type == AssetType::Template && entry.rawSize > kMaxTemplateSize) {
                error = "template is larger than " + std::to_string(kMaxTemplateSize >> 20) + " MB";
                break;
            }
            out.text.resize(static_cast<std::size_t>(entry.rawSize));
            ok = in.Read(out.text.data(), out.text.size()) && in.Finish();
            if (!ok) {
                error = in.error();
            } else if (entry.type == AssetType::Template) {
                out.templateJson = nlohmann::json::parse(out.text, nullptr, /*allow_exceptions=*/false);
                if (out.templateJson.is_discarded() || !out.templateJson.is_object()) {
                    ok = false;
                    error = "template is not a JSON object";
                }
                out.text.clear();
            }
            break;
        case AssetType::Texture:
            ok = asset_payloads::DecodeTexture(in, out.texture, &error);
            break;
        case AssetType::Sprite:
            ok = asset_payloads::DecodeSprite(in, out.sprite, &error);
            break;
        case AssetType::Mesh:
            ok = asset_payloads::DecodeMesh(in, out.mesh, &error);
            break;
    }
    if (!ok)
        out.error = "bundle '" + file.description() + "': asset '" + entry.name + "' (" +
                    std::string(AssetTypeName(entry.type)) + ") is damaged: " + (error.empty() ? in.error() : error);
    return out;
}

std::vector<DecodedAsset> DecodedAsset::DecodeMany(const BundleFile& file,
                                                   const std::vector<const BundleIndexEntry*>& entries) {
    std::vector<DecodedAsset> out(entries.size());
    std::uint64_t stored = 0;
    for (const BundleIndexEntry* e : entries) stored += e->storedSize;
    // Threads pay off only for real work: a few MB and more than one asset.
    constexpr std::uint64_t kParallelFrom = 2u << 20;
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads =
        stored < kParallelFrom ? 1u : std::min<unsigned>({hw, 8u, static_cast<unsigned>(entries.size())});
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        std::vector<unsigned char> scratch;
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            try {
                out[i] = Decode(file, *entries[i], scratch);
            } catch (const std::exception& ex) {  // out of memory: this asset fails, the rest go on
                out[i].entry = entries[i];
                out[i].error = std::string("bundle '") + file.description() + "': asset '" + entries[i]->name +
                               "' could not be decoded: " + ex.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return out;
}

}  // namespace engine
