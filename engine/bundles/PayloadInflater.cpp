/*
 * Turns one payload's stored bytes back into raw bytes, through LZ4, zlib or a plain copy. The
 * constructor readies the codec, Read pulls raw bytes through Step, or Take hands out a pointer
 * where the bytes are stored raw, and Finish comes last to prove that size and end agree. Fail
 * latches the first error, after which these calls refuse to go on. The input is a span that is
 * not owned, so the bytes must outlive the inflater.
 */
#include "engine/bundles/PayloadInflater.h"

#include <lz4frame.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

// One LZ4 context kept per thread: a fresh one allocates its 256 KB block buffer anew for every
// payload, which cost more than inflating a level's small meshes.
struct SpareLz4Context {
    LZ4F_dctx* dctx = nullptr;
    ~SpareLz4Context() {
        if (dctx) LZ4F_freeDecompressionContext(dctx);
    }
};
thread_local SpareLz4Context spareLz4;

// Empties the thread's slot while the context is in use, so a second inflater alive on the same
// thread creates its own rather than sharing state. On return the first one refills the slot and
// the other is freed.
LZ4F_dctx* TakeLz4Context() {
    if (LZ4F_dctx* d = std::exchange(spareLz4.dctx, nullptr)) return d;
    LZ4F_dctx* d = nullptr;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&d, LZ4F_VERSION))) return nullptr;
    return d;
}

void ReturnLz4Context(LZ4F_dctx* d) {
    LZ4F_resetDecompressionContext(d);  // a payload that failed midway leaves no state behind
    if (!spareLz4.dctx)
        spareLz4.dctx = d;
    else
        LZ4F_freeDecompressionContext(d);
}

}  // namespace

PayloadInflater::PayloadInflater(std::span<const unsigned char> stored, std::uint64_t rawSize, PayloadCodec codec)
    : codec_(codec), stored_(stored), rawSize_(rawSize) {
    if (codec_ == PayloadCodec::Stored) {
        initialized_ = true;
    } else if (codec_ == PayloadCodec::Lz4) {
        lz4_ = TakeLz4Context();
        initialized_ = lz4_ != nullptr;
    } else {
        stream_ = z_stream{};
        initialized_ = inflateInit(&stream_) == Z_OK;
    }
    ok_ = initialized_;
    if (!ok_) error_ = std::string(PayloadCodecName(codec_)) + " could not start";
}

PayloadInflater::~PayloadInflater() {
    if (lz4_) ReturnLz4Context(lz4_);
    // initialized_ is also set for stored payloads, which have no z_stream to end, hence the codec
    // test.
    if (initialized_ && codec_ == PayloadCodec::Zlib) inflateEnd(&stream_);
}

bool PayloadInflater::Fail(std::string message) {
    // The first message stays, since later failures are usually consequences of it.
    if (error_.empty()) error_ = std::move(message);
    ok_ = false;
    return false;
}

// avail_in is a 32-bit count, so a larger payload goes in by pieces: 5 GiB is fed as 4 GiB less
// one byte, then the rest. fed_ counts bytes handed to zlib, not those it has consumed.
void PayloadInflater::FeedInput() {
    if (stream_.avail_in > 0 || fed_ >= stored_.size()) return;
    const std::size_t chunk = std::min<std::size_t>(stored_.size() - fed_, std::numeric_limits<uInt>::max());
    // zlib's API takes non-const input but never writes through it.
    stream_.next_in = const_cast<Bytef*>(stored_.data() + fed_);
    stream_.avail_in = static_cast<uInt>(chunk);
    fed_ += chunk;
}

bool PayloadInflater::Step(unsigned char* dst, std::size_t room, std::size_t* got) {
    if (codec_ == PayloadCodec::Stored) {
        const std::size_t n = std::min(room, stored_.size() - fed_);
        if (n == 0 && room > 0) return Fail("payload is truncated");
        if (n > 0) std::memcpy(dst, stored_.data() + fed_, n);
        fed_ += n;
        *got = n;
        ended_ = fed_ == stored_.size();
        return true;
    }
    if (codec_ == PayloadCodec::Lz4) {
        // Both sizes go in as capacities and come back as bytes written and consumed. A result of
        // 0 marks the end of the frame; no progress on either side before that means the input ran
        // out.
        std::size_t out = room;
        std::size_t in = stored_.size() - fed_;
        const std::size_t hint = LZ4F_decompress(lz4_, dst, &out, stored_.data() + fed_, &in, nullptr);
        if (LZ4F_isError(hint)) return Fail(std::string("payload is corrupt (") + LZ4F_getErrorName(hint) + ")");
        fed_ += in;
        *got = out;
        if (hint == 0) {
            ended_ = true;
        } else if (out == 0 && in == 0) {
            return Fail("payload is truncated");
        }
        return true;
    }
    FeedInput();
    const std::size_t chunk = std::min<std::size_t>(room, std::numeric_limits<uInt>::max());
    stream_.next_out = dst;
    stream_.avail_out = static_cast<uInt>(chunk);
    const int rc = inflate(&stream_, Z_NO_FLUSH);
    *got = chunk - stream_.avail_out;
    if (rc == Z_STREAM_END) {
        // Z_BUF_ERROR alone is not fatal, it only says that no progress was possible; it counts as
        // truncation once no input is left.
        ended_ = true;
    } else if (rc == Z_BUF_ERROR && *got == 0 && stream_.avail_in == 0 && fed_ >= stored_.size()) {
        return Fail("payload is truncated");
    } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
        return Fail(std::string("payload is corrupt (") + (stream_.msg ? stream_.msg : "zlib") + ")");
    }
    return true;
}

bool PayloadInflater::Read(void* out, std::size_t count) {
    if (!ok_) return false;
    if (count > remaining()) return Fail("payload is shorter than its contents claim");
    auto* dst = static_cast<unsigned char*>(out);
    while (count > 0) {
        if (ended_) return Fail("payload ended early");
        std::size_t got = 0;
        // Step may deliver less than asked: a read of 10 bytes can arrive as 4 and then 6.
        if (!Step(dst, count, &got)) return false;
        dst += got;
        count -= got;
        produced_ += got;
    }
    return true;
}

// Returning nullptr leaves ok_ and the position untouched, so the caller can fall back to Read, as
// DecodeAgain does for text.
const unsigned char* PayloadInflater::Take(std::size_t count) {
    if (codec_ != PayloadCodec::Stored || !ok_ || count > remaining() || count > stored_.size() - fed_) return nullptr;
    const unsigned char* at = stored_.data() + fed_;
    fed_ += count;
    produced_ += count;
    ended_ = fed_ == stored_.size();
    return at;
}

bool PayloadInflater::Finish() {
    if (!ok_) return false;
    if (produced_ != rawSize_) return Fail("payload holds more than it was read for");
    if (!ended_) {
        // All raw bytes are out; let the codec consume its trailer and check it.
        unsigned char probe = 0;
        std::size_t got = 0;
        if (codec_ == PayloadCodec::Stored) {
            if (fed_ != stored_.size()) return Fail("payload has bytes after its end");
            ended_ = true;
        } else if (codec_ == PayloadCodec::Lz4) {
            // One spare byte of room lets the codec reach its end mark; if that byte gets filled,
            // the payload holds more than rawSize_.
            if (!Step(&probe, 1, &got)) return false;
            if (!ended_ || got != 0) return Fail("payload is longer than its declared size or its end is bad");
        } else {
            FeedInput();
            stream_.next_out = &probe;
            stream_.avail_out = 1;
            const int rc = inflate(&stream_, Z_FINISH);
            if (rc != Z_STREAM_END || stream_.avail_out != 1)
                return Fail("payload is longer than its declared size or its trailer is bad");
            ended_ = true;
        }
    }
    // For zlib, fed_ at the end is not enough, because bytes after the stream's end would still
    // sit in avail_in.
    const bool allFed =
        codec_ == PayloadCodec::Zlib ? stream_.avail_in == 0 && fed_ == stored_.size() : fed_ == stored_.size();
    if (!allFed) return Fail("payload has bytes after its end");
    return true;
}

}  // namespace engine
