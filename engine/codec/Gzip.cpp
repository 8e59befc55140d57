/*
 * Packs bytes into one gzip member and unpacks members either whole or to a fixed length, through
 * zlib's streaming calls, with libdeflate as a faster first try for the fixed length. The loops
 * share one bookkeeping: offset counts the bytes handed to zlib, avail_in those it has not used
 * yet, and avail_in at zero asks for the next slice. Decompress grows its output chunk by chunk
 * under a limit and insists on complete input, while the fixed-length reads fill a buffer sized
 * beforehand and accept input that ends early.
 */
#include "engine/codec/Gzip.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace engine::codec {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 15-bit window, gzip wrapper only
constexpr std::size_t kChunk = 64 * 1024;
// zlib counts in uInt; feed it slices no larger than this.
constexpr std::size_t kMaxSlice = UINT_MAX / 2;

std::string ZlibError(const char* what, int code, const z_stream& zs) {
    std::string text = std::string(what) + " (zlib " + std::to_string(code);
    if (zs.msg != nullptr) text += ": " + std::string(zs.msg);
    return text + ")";
}

// Ties inflateEnd to scope, so the early returns in the decompression loops release zlib's memory.
// It is not copyable because two copies would end the same stream.
class Inflater {
public:
    Inflater() : ok_(inflateInit2(&zs_, kGzipWindowBits) == Z_OK) {}
    ~Inflater() {
        if (ok_) inflateEnd(&zs_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    bool ok() const { return ok_; }
    z_stream& zs() { return zs_; }

private:
    // Must stay declared above ok_: members are initialised in this order, and inflateInit2 needs
    // the zeroed allocator fields to pick zlib's defaults.
    z_stream zs_{};
    bool ok_;
};

// Looks at the two identification bytes only. Input shorter than two bytes gives false, so empty
// input is reported as not being gzip.
bool HasGzipMagic(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

}  // namespace

CodecResult<Bytes> Gzip::Compress(std::span<const std::uint8_t> input, int level) {
    if (level < -1 || level > 9) return CodecResult<Bytes>::Fail("gzip: compression level out of range");
    z_stream zs{};
    int rc = deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) return CodecResult<Bytes>::Fail(ZlibError("gzip: cannot start compressor", rc, zs));

    Bytes out;
    // Only a starting capacity, capped at 1 MiB; larger results grow through the inserts below.
    out.reserve(
        std::min<std::size_t>(deflateBound(&zs, static_cast<uLong>(std::min(input.size(), kMaxSlice))), 1 << 20));
    std::size_t offset = 0;
    std::uint8_t buffer[kChunk];
    for (;;) {
        if (zs.avail_in == 0 && offset < input.size()) {
            std::size_t slice = std::min(input.size() - offset, kMaxSlice);
            zs.next_in = const_cast<Bytef*>(input.data() + offset);
            zs.avail_in = static_cast<uInt>(slice);
            offset += slice;
        }
        // Z_FINISH may be given only once the last slice is handed over, and then has to be
        // repeated until Z_STREAM_END. Empty input satisfies this on the first pass and still
        // yields a complete, empty member.
        int flush = offset >= input.size() ? Z_FINISH : Z_NO_FLUSH;
        zs.next_out = buffer;
        zs.avail_out = kChunk;
        rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            return CodecResult<Bytes>::Fail(ZlibError("gzip: compression failed", rc, zs));
        }
        // avail_out is the unused part of the buffer: with 65000 left of 65536, 536 bytes are
        // appended.
        out.insert(out.end(), buffer, buffer + (kChunk - zs.avail_out));
        if (rc == Z_STREAM_END) break;
    }
    deflateEnd(&zs);
    return CodecResult<Bytes>::Ok(std::move(out));
}

CodecResult<Bytes> Gzip::Decompress(std::span<const std::uint8_t> input, std::size_t maxSize) {
    if (!HasGzipMagic(input)) return CodecResult<Bytes>::Fail("gzip: not a gzip stream");
    Inflater inflater;
    if (!inflater.ok()) return CodecResult<Bytes>::Fail("gzip: cannot start decompressor");
    z_stream& zs = inflater.zs();

    Bytes out;
    std::size_t offset = 0;
    std::uint8_t buffer[kChunk];
    for (;;) {
        if (zs.avail_in == 0) {
            // Reached only while the current member is unfinished, since a finished one with
            // nothing after it leaves the loop below.
            if (offset >= input.size()) return CodecResult<Bytes>::Fail("gzip: truncated stream");
            std::size_t slice = std::min(input.size() - offset, kMaxSlice);
            zs.next_in = const_cast<Bytef*>(input.data() + offset);
            zs.avail_in = static_cast<uInt>(slice);
            offset += slice;
        }
        zs.next_out = buffer;
        zs.avail_out = kChunk;
        int rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = kChunk - zs.avail_out;
        // Tested before the insert, so out never exceeds maxSize and the subtraction cannot wrap.
        // With a limit of 100000, a first full chunk of 65536 leaves 34464, and a second full
        // chunk is refused.
        if (produced > maxSize - out.size()) {
            return CodecResult<Bytes>::Fail("gzip: decompressed size exceeds the limit of " + std::to_string(maxSize) +
                                            " bytes");
        }
        out.insert(out.end(), buffer, buffer + produced);
        if (rc == Z_STREAM_END) {
            // Unconsumed bytes of the current slice plus anything not yet fed.
            std::span<const std::uint8_t> rest = input.subspan(offset - zs.avail_in);
            // If 1000 bytes were fed and zlib left 300 unused, rest starts at byte 700; an empty
            // rest means the input ended exactly with the member.
            if (rest.empty()) break;
            if (!HasGzipMagic(rest)) return CodecResult<Bytes>::Fail("gzip: unexpected data after the stream");
            // The reset keeps next_in and avail_in, so reading goes on at the next member's
            // header. out is kept too, which makes maxSize a limit on all members together.
            inflateReset(&zs);
            continue;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) continue;  // needs more input
        if (rc != Z_OK) return CodecResult<Bytes>::Fail(ZlibError("gzip: corrupt data", rc, zs));
    }
    return CodecResult<Bytes>::Ok(std::move(out));
}

namespace {

// A whole, valid member that fits is read by libdeflate, about twice zlib's speed: replays are
// inflated for every opponent. Anything else (longer than `size`, truncated, corrupt) goes the
// zlib way, which alone decides the lenient fixed-length result, so both give the same bytes.
bool InflateWhole(std::span<const std::uint8_t> input, std::uint8_t* out, std::size_t size) {
    // Allocated once per thread and reused by later calls. If that allocation fails, the pointer
    // stays null and the thread keeps using zlib.
    thread_local std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor) return false;
    std::size_t produced = 0;
    const libdeflate_result rc =
        libdeflate_gzip_decompress(decompressor.get(), input.data(), input.size(), out, size, &produced);
    // Passing &produced lets libdeflate accept a member shorter than size; without it a short
    // result would be an error.
    if (rc == LIBDEFLATE_SUCCESS) return true;
    std::fill(out, out + std::min(produced, size), std::uint8_t{0});
    return false;
}

// The fixed-length read into `out` (size bytes, already zero): an error text, or empty.
std::string InflateFixed(std::span<const std::uint8_t> input, std::uint8_t* out, std::size_t size) {
    if (!HasGzipMagic(input)) return "gzip: not a gzip stream";
    if (InflateWhole(input, out, size)) return {};
    Inflater inflater;
    if (!inflater.ok()) return "gzip: cannot start decompressor";
    z_stream& zs = inflater.zs();
    std::size_t produced = 0;
    std::size_t offset = 0;
    // Ends as soon as size bytes exist, so a longer member succeeds with its first size bytes. The
    // first member's end also stops it: unlike Decompress, it does not read members that follow.
    while (produced < size) {
        if (zs.avail_in == 0) {
            if (offset >= input.size()) break;  // the compressed data ended first
            std::size_t slice = std::min(input.size() - offset, kMaxSlice);
            zs.next_in = const_cast<Bytef*>(input.data() + offset);
            zs.avail_in = static_cast<uInt>(slice);
            offset += slice;
        }
        std::size_t room = std::min(size - produced, kMaxSlice);
        zs.next_out = out + produced;
        zs.avail_out = static_cast<uInt>(room);
        int rc = inflate(&zs, Z_NO_FLUSH);
        produced += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) continue;
        if (rc != Z_OK) return ZlibError("gzip: corrupt data", rc, zs);
    }
    return {};
}

}  // namespace

CodecResult<Bytes> Gzip::DecompressFixed(std::span<const std::uint8_t> input, std::size_t size) {
    Bytes out(size, 0);
    if (std::string error = InflateFixed(input, out.data(), size); !error.empty())
        return CodecResult<Bytes>::Fail(std::move(error));
    return CodecResult<Bytes>::Ok(std::move(out));
}

// Inflates straight into the string's own storage. The length is size even when less was produced,
// and the bytes are not checked as UTF-8.
CodecResult<std::string> Gzip::DecompressFixedText(std::span<const std::uint8_t> input, std::size_t size) {
    std::string out(size, '\0');
    if (std::string error = InflateFixed(input, reinterpret_cast<std::uint8_t*>(out.data()), size); !error.empty())
        return CodecResult<std::string>::Fail(std::move(error));
    return CodecResult<std::string>::Ok(std::move(out));
}

}  // namespace engine::codec
