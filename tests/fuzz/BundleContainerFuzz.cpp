// The bundle container: header, index and payload streams of any bytes. Opened as they are, and once
// more with every checksum and the file size sealed to match, so the checks behind the checksums
// (index entries, ranges, parents, codecs, the payload streams) are reached too.
#include <cstdint>
#include <vector>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/PayloadInflater.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;
using namespace engine::bundle_format;

namespace {

// Recomputes what a writer would have: payload checksums in the index, the index checksum, the
// file size and the header checksum. Reads only what lies inside the bytes.
void Seal(std::vector<unsigned char>& b) {
    if (b.size() < kHeaderSize) return;
    PutU64(b.data() + kOffFileSize, b.size());
    const std::uint64_t indexOffset = GetU64(b.data() + kOffIndexOffset);
    const std::uint64_t indexSize = GetU64(b.data() + kOffIndexSize);
    if (indexOffset <= b.size() && indexSize <= b.size() - indexOffset) {
        const std::uint32_t count = GetU32(b.data() + kOffAssetCount);
        std::uint64_t at = indexOffset;
        const std::uint64_t end = indexOffset + indexSize;
        for (std::uint32_t i = 0; i < count && end - at >= kEntryFixedSize; ++i) {
            unsigned char* e = b.data() + at;
            const std::uint64_t offset = GetU64(e + 12);
            const std::uint64_t stored = GetU64(e + 20);
            if (offset <= b.size() && stored <= b.size() - offset)
                PutU64(e + 36, Checksum(b.data() + offset, static_cast<std::size_t>(stored)));
            at += kEntryFixedSize + GetU16(e + 10);
            if (at > end) break;
        }
        PutU64(b.data() + kOffIndexChecksum, Checksum(b.data() + indexOffset, static_cast<std::size_t>(indexSize)));
    }
    PutU64(b.data() + kOffHeaderChecksum, Checksum(b.data(), kOffHeaderChecksum));
}

void Exercise(const std::vector<unsigned char>& bytes) {
    for (const bool verify : {false, true}) {
        std::string error;
        auto file = BundleFile::Open(ByteSource::FromMemory(bytes, "fuzz"), &error, verify);
        if (!file) {
            MX_FUZZ_CHECK(!error.empty());
            continue;
        }
        std::vector<unsigned char> stored;
        for (const BundleIndexEntry& e : file->entries()) {
            MX_FUZZ_CHECK(e.offset + e.storedSize <= file->fileSize());
            file->FindByName(e.name);
            file->Children(e.id);
            if (!file->ReadStored(e, stored, nullptr)) continue;
            if (e.rawSize > (8u << 20)) continue;  // allowed, but slow to fill for every input
            std::vector<unsigned char> raw(static_cast<std::size_t>(e.rawSize));
            PayloadInflater in(stored, e.rawSize, e.codec);
            if (in.Read(raw.data(), raw.size())) in.Finish();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    Exercise(bytes);
    Seal(bytes);
    Exercise(bytes);
    return 0;
}
