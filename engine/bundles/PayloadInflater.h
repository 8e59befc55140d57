#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include <zlib.h>

#include "engine/bundles/BundleFormat.h"

struct LZ4F_dctx_s;

namespace engine {

// Streams one payload (zlib, LZ4 frame or stored as it is) straight into its destinations (a texture's pixel
// buffer, a mesh's vertex arrays), so decoded data is written exactly once and never gathered
// into an intermediate buffer. Never produces more than the declared raw size.
class PayloadInflater {
public:
    PayloadInflater(std::span<const unsigned char> stored, std::uint64_t rawSize, PayloadCodec codec);
    ~PayloadInflater();
    PayloadInflater(const PayloadInflater&) = delete;
    PayloadInflater& operator=(const PayloadInflater&) = delete;

    // Fills `count` bytes; false (with error()) on corrupt data or a read past the raw size.
    bool Read(void* out, std::size_t count);

    // A stored payload's next `count` bytes where they lie (consumed, as Read would); nullptr for a
    // compressed payload, or when fewer are left (then nothing is consumed).
    const unsigned char* Take(std::size_t count);

    template <class T>
    bool ReadPod(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Read(&value, sizeof(T));
    }

    // True when the whole payload was consumed and the stream ended cleanly (zlib's Adler-32
    // and LZ4's content size checked).
    bool Finish();

    std::uint64_t remaining() const { return rawSize_ - produced_; }
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string message);
    void FeedInput();
    // One step of the codec: up to `room` bytes into `dst`; *got is what it wrote.
    bool Step(unsigned char* dst, std::size_t room, std::size_t* got);

    PayloadCodec codec_;
    z_stream stream_;  // set up for zlib only: stored payloads, most of a small bundle's, never use it
    LZ4F_dctx_s* lz4_ = nullptr;
    std::span<const unsigned char> stored_;
    std::size_t fed_ = 0;
    std::uint64_t rawSize_ = 0;
    std::uint64_t produced_ = 0;
    bool initialized_ = false;
    bool ok_ = false;
    bool ended_ = false;
    std::string error_;
};

}  // namespace engine
