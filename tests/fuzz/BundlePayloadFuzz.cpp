// Bundle payloads: the decoders of every asset kind and every codec. The first byte picks the kind
// and what the rest is: raw contents, written into a sound bundle by the writer (the decoders see
// any contents behind valid checksums), or a stored stream of the chosen codec, taken as is (the
// codecs see any stream). The bundle is then loaded whole, as a game would.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/Runtime.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

namespace {

Runtime& TheRuntime() {
    static Runtime* runtime = [] {
        RuntimeSettings s;
        s.logToConsole = false;
        return new Runtime(s);
    }();
    return *runtime;
}

// A 2x2 texture for sprites to hang off.
std::vector<unsigned char> SmallTexture() {
    TextureImage image;
    image.width = image.height = 2;
    image.pixels.assign(4, Color32(10, 20, 30, 255));
    return asset_payloads::EncodeTexture(image);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    TheRuntime();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    const auto type = static_cast<AssetType>(1 + (mode & 7) % 5);
    const PayloadCodec codec = (mode & 32) ? PayloadCodec::Stored : (mode & 8) ? PayloadCodec::Zlib : PayloadCodec::Lz4;
    const bool storedAsIs = (mode & 16) != 0;
    const std::vector<unsigned char> contents(data + 1, data + size);

    std::vector<unsigned char> bytes;
    if (!storedAsIs) {
        BundleWriter w(1, codec);
        const auto tex = w.Add("atlas", AssetType::Texture, SmallTexture());
        w.Add("fuzz", type, contents, type == AssetType::Sprite ? static_cast<std::int32_t>(*tex) : -1);
        bytes = w.Serialize();
    } else {
        // A stream the writer did not make: swap it in for a payload and fix the index up around it.
        BundleWriter w(1, codec);
        const auto tex = w.Add("atlas", AssetType::Texture, SmallTexture());
        w.Add("fuzz", type, std::string_view("x"), type == AssetType::Sprite ? static_cast<std::int32_t>(*tex) : -1);
        const std::vector<unsigned char> sound = w.Serialize();
        auto file = BundleFile::Open(ByteSource::FromMemory(sound, "seed"), nullptr, false);
        if (!file) return 0;
        const BundleIndexEntry& last = file->entries().back();
        // Raw size: the first 4 bytes of the stream, bounded to what the codec could give.
        if (contents.size() < 4) return 0;
        const std::uint64_t claimed = bundle_format::GetU32(contents.data()) % (1u << 20);
        const std::vector<unsigned char> stream(contents.begin() + 4, contents.end());
        bytes.assign(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(last.offset));
        bytes.insert(bytes.end(), stream.begin(), stream.end());
        const std::uint64_t indexOffset = bytes.size();
        const std::uint64_t oldIndex = bundle_format::GetU64(sound.data() + bundle_format::kOffIndexOffset);
        std::vector<unsigned char> index(sound.begin() + static_cast<std::ptrdiff_t>(oldIndex), sound.end());
        // The last entry is the fuzzed one: its stored size, raw size and checksum.
        const std::size_t lastEntry = index.size() - bundle_format::kEntryFixedSize - last.name.size();
        bundle_format::PutU64(index.data() + lastEntry + 20, stream.size());
        bundle_format::PutU64(index.data() + lastEntry + 28,
                              std::min(claimed, bundle_format::MaxRawSize(codec, stream.size())));
        bundle_format::PutU64(index.data() + lastEntry + 36, bundle_format::Checksum(stream.data(), stream.size()));
        bytes.insert(bytes.end(), index.begin(), index.end());
        bundle_format::PutU64(bytes.data() + bundle_format::kOffIndexOffset, indexOffset);
        bundle_format::PutU64(bytes.data() + bundle_format::kOffIndexChecksum,
                              bundle_format::Checksum(index.data(), index.size()));
        bundle_format::PutU64(bytes.data() + bundle_format::kOffFileSize, bytes.size());
        bundle_format::PutU64(bytes.data() + bundle_format::kOffHeaderChecksum,
                              bundle_format::Checksum(bytes.data(), bundle_format::kOffHeaderChecksum));
    }
    // A texture or sprite stored as it is takes a decoder of its own: it must agree with the
    // streaming one on every payload.
    if (type == AssetType::Texture || type == AssetType::Sprite) {
        PayloadInflater in(contents, contents.size(), PayloadCodec::Stored);
        std::string streamed, direct;
        if (type == AssetType::Texture) {
            TextureImage a, b;
            const bool ok = asset_payloads::DecodeTexture(in, a, &streamed);
            if (ok != asset_payloads::DecodeStoredTexture(contents, b, &direct) ||
                (ok && (a.pixels != b.pixels || a.width != b.width || a.height != b.height)))
                __builtin_trap();
        } else {
            SpriteFrame a, b;
            const bool ok = asset_payloads::DecodeSprite(in, a, &streamed);
            if (ok != asset_payloads::DecodeStoredSprite(contents, b, &direct) || (ok && !(a.rect == b.rect)))
                __builtin_trap();
        }
        if (streamed.empty() != direct.empty()) __builtin_trap();
    }
    auto bundle = AssetBundle::LoadFromMemory(std::move(bytes), "fuzz");
    if (!bundle) return 0;
    bundle->LoadAllAssets<Object>();
    bundle->LoadAsset("fuzz");
    bundle->Unload(true);
    return 0;
}
