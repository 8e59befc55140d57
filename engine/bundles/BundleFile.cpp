/*
 * Opens a bundle by proving its header and index consistent before an entry is handed out, then
 * answers lookups and delivers stored payload bytes. Open fills the entry table and the lookup
 * side by side, so a position found in the lookup is an index into the table. Payload checksums
 * are taken at open for small sources held in memory or on request, and otherwise when the bytes
 * are fetched. The bytes leave here still encoded; decompression is up to the caller.
 */
#include "engine/bundles/BundleFile.h"

#include <algorithm>
#include <cstring>

#include <xxhash.h>

namespace engine {

using namespace bundle_format;

namespace {

// Returns false so that a failing bool method can report and return in one statement; a null
// `error` drops the message.
bool SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

std::string BundleFile::FoldName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    BundleLookup::Fold(name, out);
    return out;
}

std::shared_ptr<BundleFile> BundleFile::OpenPath(const std::string& path, std::string* error, bool verifyPayloads) {
    auto source = ByteSource::OpenFile(path, error);
    if (!source) return nullptr;
    return Open(std::move(source), error, verifyPayloads);
}

// The checks run in order of trust: each field is used only after the size or checksum that covers
// it has passed. The first failure returns null and drops the partly filled file.
std::shared_ptr<BundleFile> BundleFile::Open(std::shared_ptr<ByteSource> source, std::string* error,
                                             bool verifyPayloads) {
    if (!source) {
        SetError(error, "no data");
        return nullptr;
    }
    const std::uint64_t fileSize = source->size();
    // Still usable after `source` is moved into the file below: the move hands over the pointer,
    // while the object it describes lives on.
    const std::string& where = source->description();
    auto fail = [&](const std::string& message) -> std::shared_ptr<BundleFile> {
        SetError(error, "bundle '" + where + "': " + message);
        return nullptr;
    };

    if (fileSize < kHeaderSize)
        return fail("file is " + std::to_string(fileSize) + " bytes, too short for a bundle header");
    unsigned char header[kHeaderSize];
    if (!source->ReadAt(0, header, kHeaderSize)) return fail("cannot read the header");
    if (std::memcmp(header + kOffMagic, kMagic, sizeof kMagic) != 0) return fail("not a bundle file (bad magic)");

    // Tested before the checksum, so a bundle of a newer format is reported by its version and not
    // as a damaged header.
    const std::uint32_t version = GetU32(header + kOffVersion);
    if (version == 0 || version > kFormatVersion)
        return fail("format version " + std::to_string(version) + " is not supported (this build reads up to " +
                    std::to_string(kFormatVersion) + ")");
    // The sum covers the bytes in front of its own field, which therefore does not take part in
    // it.
    if (GetU64(header + kOffHeaderChecksum) != Checksum(header, kOffHeaderChecksum))
        return fail("header checksum mismatch");

    // The size must match exactly. With 1000 declared, a 900-byte file is truncated (900 of 1000),
    // and a 1010-byte one has 10 trailing bytes.
    const std::uint64_t declaredSize = GetU64(header + kOffFileSize);
    if (declaredSize != fileSize)
        return fail(fileSize < declaredSize
                        ? "file is truncated (" + std::to_string(fileSize) + " of " + std::to_string(declaredSize) +
                              " bytes)"
                        : "file has " + std::to_string(fileSize - declaredSize) + " unexpected trailing bytes");

    const std::uint32_t count = GetU32(header + kOffAssetCount);
    const std::uint64_t indexOffset = GetU64(header + kOffIndexOffset);
    const std::uint64_t indexSize = GetU64(header + kOffIndexSize);
    // Compared by subtraction because offset + size could wrap around 64 bits. In a 1000-byte
    // file, an index at 900 may hold 100 bytes, so a size of 200 is refused.
    if (indexOffset < kHeaderSize || indexOffset > fileSize || indexSize > fileSize - indexOffset)
        return fail("index lies outside the file");
    if (indexSize > kMaxIndexSize) return fail("index is larger than any bundle index may be");
    // Each entry takes at least its fixed part, so this bounds `count` before the reserves below
    // allocate for it; dividing avoids an overflowing product.
    if (count > indexSize / kEntryFixedSize) return fail("index is too small for its asset count");

    // The index stays with the file: the entries' names point into it. A source in memory holds it
    // already.
    std::shared_ptr<BundleFile> file(new BundleFile());
    std::span<const unsigned char> index = source->View(indexOffset, static_cast<std::size_t>(indexSize));
    // A view of another length means the source cannot lend these bytes, so the file keeps its own
    // copy. index_ must not be resized after this, or the names would dangle.
    if (index.size() != indexSize) {
        file->index_.resize(static_cast<std::size_t>(indexSize));
        if (!source->ReadAt(indexOffset, file->index_.data(), file->index_.size()))
            return fail("cannot read the index");
        index = file->index_;
    }
    if (GetU64(header + kOffIndexChecksum) != Checksum(index.data(), index.size()))
        return fail("index checksum mismatch");

    file->source_ = std::move(source);
    file->formatVersion_ = version;
    file->entries_.reserve(count);
    file->lookup_.Reserve(count);

    std::size_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // `at` never passes index.size(), so the subtraction cannot wrap. The same holds for the
        // name check further down, made after the fixed part is skipped.
        if (index.size() - at < kEntryFixedSize) return fail("index entry " + std::to_string(i) + " is cut off");
        const unsigned char* p = index.data() + at;
        BundleIndexEntry e;
        e.id = GetU32(p + 0);
        e.parent = static_cast<std::int32_t>(GetU32(p + 4));
        const std::uint8_t type = p[8];
        const std::uint8_t codec = p[9];
        const std::uint16_t nameLength = GetU16(p + 10);
        e.offset = GetU64(p + 12);
        e.storedSize = GetU64(p + 20);
        e.rawSize = GetU64(p + 28);
        e.checksum = GetU64(p + 36);
        at += kEntryFixedSize;
        // Made only for an error: a label per entry was an allocation per asset of every open.
        const auto label = [i] { return "index entry " + std::to_string(i); };
        if (!IsKnownAssetType(type)) return fail(label() + " has unknown asset type " + std::to_string(type));
        e.type = static_cast<AssetType>(type);
        // Version 1 had no codecs (the byte was always 0, and never read).
        if (version >= 2) {
            // The byte is range-checked before the cast, so `codec` holds only known values from
            // here on.
            if (codec > static_cast<std::uint8_t>(PayloadCodec::Stored))
                return fail(label() + " has unknown payload codec " + std::to_string(codec));
            e.codec = static_cast<PayloadCodec>(codec);
            if (e.codec == PayloadCodec::Stored && version < kStoredCodecFormatVersion)
                return fail(label() + " uses the stored codec, which format version " + std::to_string(version) +
                            " does not have (the file is damaged)");
        }
        if (nameLength == 0 || nameLength > kMaxNameLength) return fail(label() + " has a bad name length");
        if (index.size() - at < nameLength) return fail(label() + " name runs past the index");
        e.SetName(std::string_view(reinterpret_cast<const char*>(index.data() + at), nameLength));
        at += nameLength;
        // Payloads must lie between the header and the index. With the index at 500, an entry at
        // 450 may store 50 bytes; 60 would run into the index and is refused.
        if (e.offset < kHeaderSize || e.offset > indexOffset || e.storedSize > indexOffset - e.offset)
            return fail(label() + " ('" + std::string(e.name) + "') points outside the payload area");
        if (e.codec == PayloadCodec::Stored && e.rawSize != e.storedSize)
            return fail(label() + " ('" + std::string(e.name) +
                        "') is stored as it is but its raw size differs from its stored size");
        // Bounds the claimed size both absolutely and by what the codec can yield from the stored
        // bytes, so a tiny payload cannot ask for a huge buffer.
        if (e.rawSize > kMaxRawAssetSize || e.rawSize > MaxRawSize(e.codec, e.storedSize))
            return fail(label() + " ('" + std::string(e.name) + "') claims an impossible raw size");
        // The position registered is the one the entry takes in the push_back below, so the two
        // must stay in this order.
        if (!file->lookup_.AddId(e.id, file->entries_.size()))
            return fail(label() + " repeats id " + std::to_string(e.id));
        file->entries_.push_back(std::move(e));
    }
    if (at != index.size()) return fail("index has trailing bytes");

    // Parents are resolved in a second pass because a child may stand before its parent in the
    // index. Top-level assets keep kNone.
    std::vector<std::size_t> parents(file->entries_.size(), BundleLookup::kNone);
    for (std::size_t i = 0; i < file->entries_.size(); ++i) {
        const BundleIndexEntry& e = file->entries_[i];
        if (!e.isSubAsset()) continue;
        const std::size_t p = file->lookup_.FindId(static_cast<std::uint32_t>(e.parent));
        // The cast turns a negative parent into a large id (-2 becomes 4294967294), hence the
        // separate sign test. Requiring a top-level parent keeps the hierarchy one level deep and
        // free of cycles.
        if (e.parent < 0 || p == BundleLookup::kNone || file->entries_[p].isSubAsset() || p == i)
            return fail("asset '" + std::string(e.name) + "' names a parent that is not a top-level asset");
        parents[i] = p;
    }
    file->lookup_.Finish(file->entries_, parents);
    // A full verification records nothing in checks_, so the in-memory pass still follows it.
    if (verifyPayloads && !file->VerifyPayloads(error)) return nullptr;
    file->CheckPayloadsInMemory();
    return file;
}

void BundleFile::CheckPayloadsInMemory() {
    // A small file held in memory has every payload's checksum taken now, in one pass in file
    // order while its bytes stream through the cache once: checked at each load, they were read
    // from memory again between the objects made of the others, which cost a bundle of a
    // thousand small textures a third of its load. A mismatch still fails only that asset's load.
    if (source_->size() > kCheckInMemoryUpTo || entries_.empty()) return;
    // Gathered in a local and moved over only when complete: checks_ is either empty or holds one
    // result per entry, which is what StoredBytes relies on.
    std::vector<PayloadCheck> checks(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BundleIndexEntry& e = entries_[i];
        const auto bytes = source_->View(e.offset, static_cast<std::size_t>(e.storedSize));
        if (bytes.size() != e.storedSize) return;  // not in memory: checked at load
        checks[i] = Checksum(bytes.data(), bytes.size()) == e.checksum ? PayloadCheck::Good : PayloadCheck::Bad;
    }
    checks_ = std::move(checks);
}

bool BundleFile::VerifyPayloads(std::string* error) const {
    constexpr std::size_t kChunk = 1u << 20;
    std::vector<unsigned char> buffer;
    XXH3_state_t* state = XXH3_createState();
    if (!state) return SetError(error, "bundle '" + description() + "': out of memory");
    bool ok = true;
    for (const BundleIndexEntry& e : entries_) {
        XXH3_64bits_reset(state);
        std::uint64_t at = e.offset;
        std::uint64_t left = e.storedSize;
        while (left > 0 && ok) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
            // The buffer only grows, so later payloads reuse it without reallocating.
            buffer.resize(std::max(buffer.size(), n));
            ok = source_->ReadAt(at, buffer.data(), n);
            if (ok) XXH3_64bits_update(state, buffer.data(), n);
            at += n;
            left -= n;
        }
        if (!ok) {
            SetError(error, "bundle '" + description() + "': cannot read asset '" + std::string(e.name) + "'");
            break;
        }
        if (XXH3_64bits_digest(state) != e.checksum) {
            ok = SetError(error,
                          "bundle '" + description() + "': checksum mismatch in asset '" + std::string(e.name) + "'");
            // Leaves the loop rather than the method, so the hash state is still freed below.
            break;
        }
    }
    XXH3_freeState(state);
    return ok;
}

// The pointer refers into entries_, so it is valid only while this BundleFile lives. An unknown id
// gives null.
const BundleIndexEntry* BundleFile::FindById(std::uint32_t id) const {
    const std::size_t i = lookup_.FindId(id);
    return i == BundleLookup::kNone ? nullptr : &entries_[i];
}

// Several assets may share a name, so each match is returned; no match gives an empty list.
std::vector<const BundleIndexEntry*> BundleFile::FindByName(std::string_view name) const {
    std::vector<const BundleIndexEntry*> out;
    for (std::size_t i : Names().FindName(name)) out.push_back(&entries_[i]);  // ascending
    return out;
}

// An unknown id and an asset without children both give an empty list.
std::vector<const BundleIndexEntry*> BundleFile::Children(std::uint32_t id) const {
    std::vector<const BundleIndexEntry*> out;
    const std::size_t i = lookup_.FindId(id);
    if (i == BundleLookup::kNone) return out;
    for (std::size_t c : lookup_.Children(i)) out.push_back(&entries_[c]);
    return out;
}

// Replaces the contents of `out`. After a false return it may hold unread or mismatching bytes and
// must not be used.
bool BundleFile::ReadStored(const BundleIndexEntry& entry, std::vector<unsigned char>& out, std::string* error) const {
    out.resize(static_cast<std::size_t>(entry.storedSize));
    if (!source_->ReadAt(entry.offset, out.data(), out.size()))
        return SetError(error, "bundle '" + description() + "': cannot read asset '" + std::string(entry.name) + "'");
    if (Checksum(out.data(), out.size()) != entry.checksum)
        return SetError(error,
                        "bundle '" + description() + "': checksum mismatch in asset '" + std::string(entry.name) + "'");
    return true;
}

// On success `out` points either into the source's memory or into `scratch`, so it must not
// outlive this file or `scratch`, and `scratch` must stay unchanged while `out` is in use.
bool BundleFile::StoredBytes(const BundleIndexEntry& entry, std::vector<unsigned char>& scratch,
                             std::span<const unsigned char>& out, std::string* error) const {
    out = source_->View(entry.offset, static_cast<std::size_t>(entry.storedSize));
    if (out.size() != entry.storedSize) {
        if (!ReadStored(entry, scratch, error)) return false;
        out = scratch;
        return true;
    }
    PayloadCheck check = PayloadCheck::Unknown;
    // Without a result from open the check stays Unknown, and the checksum is computed below on
    // each call. Good skips that work, and Bad fails without hashing again.
    if (const std::size_t at = PositionOf(entry); !checks_.empty() && at != BundleLookup::kNone) check = checks_[at];
    if (check == PayloadCheck::Good) return true;
    if (check == PayloadCheck::Bad || Checksum(out.data(), out.size()) != entry.checksum)
        return SetError(error,
                        "bundle '" + description() + "': checksum mismatch in asset '" + std::string(entry.name) + "'");
    return true;
}

}  // namespace engine
