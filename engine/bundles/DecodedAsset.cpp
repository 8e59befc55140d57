#include "engine/bundles/DecodedAsset.h"

#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/PayloadInflater.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace engine {

namespace {
constexpr std::uint64_t kMaxTemplateSize = 64ull << 20;
}

DecodedAsset DecodedAsset::Decode(const BundleFile& file, const BundleIndexEntry& entry,
                                  std::vector<unsigned char>& stored) {
    DecodedAsset out;
    out.DecodeAgain(file, entry, stored);
    return out;
}

void DecodedAsset::DecodeAgain(const BundleFile& file, const BundleIndexEntry& entry,
                               std::vector<unsigned char>& stored) {
    DecodedAsset& out = *this;
    out.entry = &entry;
    out.error.clear();
    // Only the fields of the entry's kind are read: each is set whole by its kind's decoder, but
    // text, a template's outcome and a mesh's optional arrays, which are emptied first.
    if (entry.type == AssetType::Text || entry.type == AssetType::Template) {
        out.text.clear();
        out.templateTree.reset();
        out.templateProblem.clear();
    } else if (entry.type == AssetType::Mesh) {
        out.mesh.normals.clear();
        out.mesh.colors.clear();
        out.mesh.uv.clear();
        out.mesh.streams.clear();
    }
    std::string error;
    std::span<const unsigned char> bytes;
    if (!file.StoredBytes(entry, stored, bytes, &error)) {
        out.error = error;
        return;
    }
    // Pixels in the bundle's own memory (not the scratch copy) stay there.
    const bool inPlace = bytes.data() != stored.data();
    const auto damaged = [&](const std::string& why) {
        out.error = "bundle '" + file.description() + "': asset '" + std::string(entry.name) + "' (" +
                    std::string(AssetTypeName(entry.type)) + ") is damaged: " + why;
    };
    if (entry.codec == PayloadCodec::Stored && (entry.type == AssetType::Texture || entry.type == AssetType::Sprite)) {
        const bool ok = entry.type == AssetType::Texture
                            ? asset_payloads::DecodeStoredTexture(bytes, out.texture, &error, inPlace)
                            : asset_payloads::DecodeStoredSprite(bytes, out.sprite, &error);
        if (!ok) damaged(error);
        return;
    }
    PayloadInflater in(bytes, entry.rawSize, entry.codec);
    bool ok = false;
    switch (entry.type) {
        case AssetType::Text:
        case AssetType::Template:
            // A parsed JSON tree takes several times its text; keep templates to a sane size.
            if (entry.type == AssetType::Template && entry.rawSize > kMaxTemplateSize) {
                error = "template is larger than " + std::to_string(kMaxTemplateSize >> 20) + " MB";
                break;
            }
            {
                // A stored text is taken where it lies: copied once into the asset, or parsed in place.
                const std::size_t size = static_cast<std::size_t>(entry.rawSize);
                std::string_view text;
                std::shared_ptr<const void> textOwner;  // set while the text lies in the bundle's memory
                if (const unsigned char* at = in.Take(size)) {
                    text = std::string_view(reinterpret_cast<const char*>(at), size);
                    if (inPlace) textOwner = file.bytesOwner();
                    ok = in.Finish();
                    if (ok && entry.type == AssetType::Text) out.text.assign(text);
                } else {
                    out.text.resize(size);
                    ok = in.Read(out.text.data(), out.text.size()) && in.Finish();
                    text = out.text;
                }
                if (!ok) {
                    error = in.error();
                } else if (entry.type == AssetType::Template &&
                           file.formatVersion() >= bundle_format::kBinaryTemplateFormatVersion &&
                           TemplateTree::IsBinary(text)) {
                    out.templateTree = TemplateTree::ReadBinary(text, std::move(textOwner));
                    if (!out.templateTree) {
                        ok = false;
                        error = "its tree is cut off or malformed";
                    }
                } else if (entry.type == AssetType::Template) {
                    TemplateTree::ReadResult read = TemplateTree::Read(text, std::move(textOwner));
                    if (read.outcome == TemplateTree::Outcome::NotJson ||
                        read.outcome == TemplateTree::Outcome::NotObject) {
                        ok = false;
                        error = "template is not a JSON object";
                    }
                    out.templateTree = std::move(read.tree);
                    out.templateProblem = std::move(read.problem);
                    out.text.clear();
                }
                break;
            }
        case AssetType::Texture:
            ok = asset_payloads::DecodeTexture(in, out.texture, &error, inPlace);
            break;
        case AssetType::Sprite:
            ok = asset_payloads::DecodeSprite(in, out.sprite, &error);
            break;
        case AssetType::Mesh:
            ok = asset_payloads::DecodeMesh(in, out.mesh, &error,
                                            file.formatVersion() >= bundle_format::kPlanarMeshFormatVersion,
                                            file.formatVersion() >= bundle_format::kDeltaMeshFormatVersion);
            break;
    }
    if (!ok) damaged(error.empty() ? in.error() : error);
}

namespace {

// Threads pay off only for real work: a few MB and more than one asset.
unsigned ThreadsFor(const std::vector<const BundleIndexEntry*>& entries) {
    // A stored payload is a copy, not worth a thread; a template's text is parsed, which is.
    std::uint64_t stored = 0;
    for (const BundleIndexEntry* e : entries)
        if (e->codec != PayloadCodec::Stored || e->type == AssetType::Template) stored += e->storedSize;
    constexpr std::uint64_t kParallelFrom = 2u << 20;
    if (stored < kParallelFrom) return 1u;
    // Asked once: the C library reads it from the system's files on every call.
    static const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return std::min<unsigned>({hw, 8u, static_cast<unsigned>(entries.size())});
}

// Decoding one asset never throws: out of memory fails that asset and the rest go on.
void DecodeInto(const BundleFile& file, const BundleIndexEntry& entry, std::vector<unsigned char>& scratch,
                DecodedAsset& out) {
    try {
        out.DecodeAgain(file, entry, scratch);  // its vectors' and strings' memory reused, no new object
    } catch (const std::exception& ex) {
        out = DecodedAsset{};
        out.entry = &entry;
        out.error = std::string("bundle '") + file.description() + "': asset '" + std::string(entry.name) +
                    "' could not be decoded: " + ex.what();
    }
}

// Joins the helpers however the calling thread leaves (a consumer may throw).
struct Helpers {
    std::vector<std::thread> threads;
    ~Helpers() {
        for (auto& t : threads) t.join();
    }
};

}  // namespace

std::vector<DecodedAsset> DecodedAsset::DecodeMany(const BundleFile& file,
                                                   const std::vector<const BundleIndexEntry*>& entries) {
    std::vector<DecodedAsset> out(entries.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        std::vector<unsigned char> scratch;
        for (std::size_t i = next++; i < entries.size(); i = next++) DecodeInto(file, *entries[i], scratch, out[i]);
    };
    {
        Helpers helpers;
        for (unsigned t = 1; t < ThreadsFor(entries); ++t) helpers.threads.emplace_back(worker);
        worker();
    }
    return out;
}

void DecodedAsset::DecodeMany(const BundleFile& file, const std::vector<const BundleIndexEntry*>& entries,
                              const std::function<void(DecodedAsset&)>& consume) {
    const std::size_t n = entries.size();
    const unsigned threads = ThreadsFor(entries);
    if (threads == 1) {
        // One asset in flight: no results array, no ready flags (a bundle of a thousand sprites
        // spent more on those than on its sprites).
        std::vector<unsigned char> scratch;
        DecodedAsset d;
        for (const BundleIndexEntry* e : entries) {
            DecodeInto(file, *e, scratch, d);
            consume(d);
        }
        return;
    }
    std::vector<DecodedAsset> out(n);
    const std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[n]);
    for (std::size_t i = 0; i < n; ++i) ready[i].store(false, std::memory_order_relaxed);
    std::atomic<std::size_t> next{0};
    auto decodeOne = [&](std::size_t i, std::vector<unsigned char>& scratch) {
        DecodeInto(file, *entries[i], scratch, out[i]);
        ready[i].store(true, std::memory_order_release);
        ready[i].notify_all();
    };
    auto worker = [&] {
        std::vector<unsigned char> scratch;
        for (std::size_t i = next++; i < n; i = next++) decodeOne(i, scratch);
    };
    Helpers helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.threads.emplace_back(worker);
    std::vector<unsigned char> scratch;
    for (std::size_t i = 0; i < n; ++i) {
        while (!ready[i].load(std::memory_order_acquire)) {
            if (const std::size_t j = next++; j < n)
                decodeOne(j, scratch);
            else
                ready[i].wait(false, std::memory_order_acquire);
        }
        consume(out[i]);
        out[i] = DecodedAsset{};  // its memory went to the object or is no longer needed
    }
}

}  // namespace engine
