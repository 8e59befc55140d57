/*
 * Collects assets in memory, each already in its stored form, and lays them out as one bundle. Add
 * checks an asset, may turn a mesh or template into a form that loads faster, packs it and records
 * its index entry; entries_ and stored_ grow together, so one position serves both. An asset's id
 * is that position, which is why a parent has to be added before its sub-assets. Serialize
 * computes offsets, index and checksums afresh from these lists, and WriteToFile puts the result
 * on disk through a temporary file.
 */
#include "engine/bundles/BundleWriter.h"

#include <lz4frame.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetPayloads.h"
#include "engine/core/TemplateTree.h"

namespace engine {

using namespace bundle_format;

namespace {

// LZ4 frame of independent 256 KB blocks with the content size recorded, so the reader can
// decode straight into its destination and LZ4 itself checks the length.
bool CompressLz4(std::span<const unsigned char> raw, int level, std::vector<unsigned char>& out) {
    // Value-initialised because LZ4 expects zero in the fields left unset.
    LZ4F_preferences_t prefs{};
    prefs.frameInfo.blockSizeID = LZ4F_max256KB;
    prefs.frameInfo.blockMode = LZ4F_blockIndependent;
    prefs.frameInfo.contentSize = raw.size();
    // 0..2 fast mode; 3..9 map onto the HC levels 6..12 (6 gives LZ4's default HC level, 9).
    prefs.compressionLevel = level <= 2 ? 0 : std::min(level + 3, 12);
    // The bound is asked with the same preferences as the compression, as it depends on them; with
    // that much room a single call is enough.
    out.resize(LZ4F_compressFrameBound(raw.size(), &prefs));
    const std::size_t n = LZ4F_compressFrame(out.data(), out.size(), raw.data(), raw.size(), &prefs);
    // The result is either a length or an error code in the same integer, so it is tested before
    // it is used as a size.
    if (LZ4F_isError(n)) return false;
    out.resize(n);
    return true;
}

bool CompressZlib(std::span<const unsigned char> raw, int level, std::vector<unsigned char>& out) {
    out.resize(compressBound(static_cast<uLong>(raw.size())));
    // Goes in as the room available and comes back as the length written. The buffer has
    // compressBound's worst case, so data that does not shrink still fits.
    uLongf outSize = static_cast<uLongf>(out.size());
    if (compress2(out.data(), &outSize, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK) return false;
    out.resize(outSize);
    return true;
}

}  // namespace

// Out-of-range settings are brought into range, not refused. The codec sets the lowest version:
// stored payloads asked for as version 3 become 5, while LZ4 asked for as 1 becomes 2. For zlib
// the version kept here is not the one written, as Serialize labels an all-zlib file version 1.
BundleWriter::BundleWriter(int compressionLevel, PayloadCodec codec, std::uint32_t formatVersion)
    : level_(std::clamp(compressionLevel, 0, 9)),
      codec_(codec),
      version_(codec == PayloadCodec::Stored ? std::max(formatVersion, kStoredCodecFormatVersion)
                                             : std::clamp(formatVersion, kCodecFormatVersion, kFormatVersion)) {
    // The stored case above has only a lower limit, so a request for version 9 comes down to 6
    // here.
    version_ = std::min(version_, kFormatVersion);
}

// Counts payloads before compression but after Add's conversions, so a mesh or template counts
// with the size of its converted form.
std::uint64_t BundleWriter::rawBytes() const {
    std::uint64_t total = 0;
    for (const BundleIndexEntry& e : entries_) total += e.rawSize;
    return total;
}

// Needs stored payloads because those are the uncompressed bytes, which can be handed to Add
// again. This writer is left unchanged, and a failure part way drops the new one.
std::optional<BundleWriter> BundleWriter::Repack(PayloadCodec codec, int compressionLevel, std::string* error) const {
    if (codec_ != PayloadCodec::Stored) {
        if (error) *error = "only a bundle of stored payloads can be packed anew";
        return std::nullopt;
    }
    BundleWriter out(compressionLevel, codec, version_);
    // Adding in the same order gives each asset its old id, so the parent ids stay right. Meshes
    // going to LZ4 take their planar form on this pass, as Add leaves them alone for stored
    // payloads.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BundleIndexEntry& e = entries_[i];
        if (!out.Add(std::string(e.name), e.type, stored_[i], e.parent, error)) return std::nullopt;
    }
    return out;
}

std::optional<std::uint32_t> BundleWriter::Add(std::string name, AssetType type, std::string_view raw,
                                               std::int32_t parent, std::string* error) {
    return Add(std::move(name), type,
               std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(raw.data()), raw.size()), parent,
               error);
}

// Every check and the packing come before the first change to the lists, so an asset that is
// refused leaves the writer as it was and takes no id.
std::optional<std::uint32_t> BundleWriter::Add(std::string name, AssetType type, std::span<const unsigned char> raw,
                                               std::int32_t parent, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<std::uint32_t> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    // The upper limit also keeps the length within the two bytes the index has for it.
    if (name.empty() || name.size() > kMaxNameLength)
        return fail("asset name must be 1.." + std::to_string(kMaxNameLength) + " bytes: '" + name + "'");
    if (!IsKnownAssetType(static_cast<std::uint8_t>(type))) return fail("asset '" + name + "' has an unknown type");
    if (raw.size() > kMaxRawAssetSize) return fail("asset '" + name + "' is larger than a bundle can hold");
    // An id is a position, so the parent can be looked up directly. With three entries, 0 to 2 may
    // be named if top-level; 3, the new asset's own id, is refused. Sub-assets thus go one level
    // deep.
    if (parent != kNoParent && (parent < 0 || static_cast<std::size_t>(parent) >= entries_.size() ||
                                entries_[static_cast<std::size_t>(parent)].isSubAsset()))
        return fail("asset '" + name + "' names a parent that is not a top-level asset");

    // Declared outside the branch because `raw` may come to view it and is read until the end of
    // the method; `tree` below is outside its branch for the same reason.
    std::vector<unsigned char> planar;
    if (type == AssetType::Mesh && codec_ == PayloadCodec::Lz4 && version_ >= kPlanarMeshFormatVersion) {
        planar = asset_payloads::PlanarMesh(raw, version_ >= kDeltaMeshFormatVersion);
        raw = planar;
    }
    // A template its reader takes straight is held as its tree, which loads without parsing JSON;
    // any other text stays as it is, so the reader gives the same template or the same fault.
    std::optional<std::string> tree;
    // Zlib is left out because its files are labelled version 1, below the version that brings
    // binary templates.
    if (type == AssetType::Template && codec_ != PayloadCodec::Zlib && version_ >= kBinaryTemplateFormatVersion) {
        const std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
        // A template already in binary form, as when Repack passes one on, goes through unchanged.
        if (!TemplateTree::IsBinary(text))
            if (TemplateTree::ReadResult read = TemplateTree::Read(text); read.tree) tree = read.tree->ToBinary();
        if (tree) raw = std::span(reinterpret_cast<const unsigned char*>(tree->data()), tree->size());
    }
    std::vector<unsigned char> out;
    bool packed = true;
    if (codec_ == PayloadCodec::Stored)
        out.assign(raw.begin(), raw.end());
    else
        packed = codec_ == PayloadCodec::Lz4 ? CompressLz4(raw, level_, out) : CompressZlib(raw, level_, out);
    if (!packed) return fail(std::string(PayloadCodecName(codec_)) + " failed to compress asset '" + name + "'");

    BundleIndexEntry e;
    e.id = static_cast<std::uint32_t>(entries_.size());
    e.parent = parent;
    e.type = type;
    e.codec = codec_;
    // The entry's name is only a view, so it is taken from the string names_ keeps, not from the
    // parameter, which ends with the call. That string must stay where it is as names_ grows.
    // `name` is empty or unspecified from here on, so messages using it belong above.
    e.SetName(names_.emplace_back(std::move(name)));
    e.storedSize = out.size();
    // Taken after the conversions: this is the size a reader gets from unpacking, not the size of
    // what the caller passed.
    e.rawSize = raw.size();
    e.checksum = Checksum(out.data(), out.size());
    entries_.push_back(std::move(e));
    stored_.push_back(std::move(out));
    return entries_.back().id;
}

// Positions are settled while the index is built, then the file is allocated once at its final
// size and filled. A writer without assets counts as all zlib and gives a version 1 file of just
// the header.
std::vector<unsigned char> BundleWriter::Serialize() const {
    const bool zlibOnly =
        std::all_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.codec == PayloadCodec::Zlib; });
    // Each payload of a newer file starts on a 16-byte boundary (zero bytes between), so stored
    // arrays are decoded with block copies; readers go by the index's offsets, so any gap is fine.
    // The version 1 layout keeps its payloads back to back, as older builds wrote it.
    const std::uint64_t align = zlibOnly ? 1 : kPayloadAlignment;

    std::vector<unsigned char> index;
    std::vector<std::uint64_t> offsets(entries_.size());
    std::uint64_t offset = kHeaderSize;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Rounds up to the next multiple: a 10-byte payload at 64 ends at 74, and the next starts
        // at 89 / 16 * 16 = 80. With an alignment of 1 it starts at 74.
        offset = (offset + align - 1) / align * align;
        offsets[i] = offset;
        const BundleIndexEntry& e = entries_[i];
        unsigned char fixed[kEntryFixedSize];
        PutU32(fixed + 0, e.id);
        // kNoParent, -1, is written as 0xFFFFFFFF and gives -1 again when read as signed.
        PutU32(fixed + 4, static_cast<std::uint32_t>(e.parent));
        fixed[8] = static_cast<unsigned char>(e.type);
        fixed[9] = static_cast<unsigned char>(e.codec);
        PutU16(fixed + 10, static_cast<std::uint16_t>(e.name.size()));
        PutU64(fixed + 12, offset);
        PutU64(fixed + 20, e.storedSize);
        PutU64(fixed + 28, e.rawSize);
        PutU64(fixed + 36, e.checksum);
        index.insert(index.end(), fixed, fixed + kEntryFixedSize);
        // The name follows its fixed part without a terminator; the length at byte 10 is what
        // tells where the next entry starts.
        index.insert(index.end(), e.name.begin(), e.name.end());
        offset += e.storedSize;
    }

    // The index follows the last payload directly, without alignment.
    const std::uint64_t indexOffset = offset;
    const std::uint64_t fileSize = indexOffset + index.size();
    // Zero-filled whole: the header, the gaps before aligned payloads and the space they fill.
    std::vector<unsigned char> file(static_cast<std::size_t>(fileSize), 0);
    std::memcpy(file.data() + kOffMagic, kMagic, sizeof kMagic);
    PutU32(file.data() + kOffVersion, zlibOnly ? kZlibOnlyFormatVersion : version_);
    PutU32(file.data() + kOffFlags, 0);
    PutU32(file.data() + kOffAssetCount, static_cast<std::uint32_t>(entries_.size()));
    PutU64(file.data() + kOffIndexOffset, indexOffset);
    PutU64(file.data() + kOffIndexSize, index.size());
    PutU64(file.data() + kOffIndexChecksum, Checksum(index.data(), index.size()));
    PutU64(file.data() + kOffFileSize, fileSize);
    // Has to come after all other header fields, as it covers the 56 bytes before it. Those
    // include the index checksum, and the index holds the payload checksums, so each level vouches
    // for the next.
    PutU64(file.data() + kOffHeaderChecksum, Checksum(file.data(), kOffHeaderChecksum));
    for (std::size_t i = 0; i < stored_.size(); ++i)
        if (!stored_[i].empty()) std::memcpy(file.data() + offsets[i], stored_[i].data(), stored_[i].size());
    if (!index.empty()) std::memcpy(file.data() + indexOffset, index.data(), index.size());
    return file;
}

// The file is written beside its target and then renamed, so `path` holds either its old content
// or the complete new bundle. Each failure after the temporary file was opened removes it again.
bool BundleWriter::WriteToFile(const std::string& path, std::string* error) const {
    const std::vector<unsigned char> bytes = Serialize();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot write '" + temp + "'";
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Writes are buffered, so a full disk may show only on the flush; the stream's destructor
        // would close without reporting it. The enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            if (error) *error = "failed writing '" + temp + "'";
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error) *error = "cannot move '" + temp + "' to '" + path + "': " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
