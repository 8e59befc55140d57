/*
 * Turns textures, sprites and meshes into flat byte payloads and reads them back. Each texture or
 * mesh payload opens with a fixed header of 32-bit words, and the sizes it gives are checked
 * against the bytes present before large buffers are filled; a sprite is just eleven floats.
 * Decoders either read through a PayloadInflater or, for stored textures and sprites, straight
 * from a span. Meshes have two layouts: EncodeMesh writes the interleaved one, PlanarMesh
 * rearranges those bytes into byte planes, optionally as deltas, and DecodeMesh reads both. Writer
 * and reader share no schema, so field and array order must be changed on both sides together.
 */
#include "engine/bundles/AssetPayloads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/bundles/BundleFormat.h"

namespace engine::asset_payloads {

// Arrays are written and read in native layout; bundles are little-endian, like every
// machine we ship on.
static_assert(std::endian::native == std::endian::little, "bundle payloads assume little-endian");

namespace {

constexpr std::uint32_t kFormatRgba8 = 1;
// The low three bits tell which optional arrays follow the positions. An absent array takes no
// bytes at all, so a wrong bit shifts everything read after it.
constexpr std::uint32_t kHasNormals = 1;
constexpr std::uint32_t kHasColors = 2;
constexpr std::uint32_t kHasUv = 4;
constexpr std::uint32_t kPlanar = 8;
// Valid only together with kPlanar; DecodeMesh refuses it alone.
constexpr std::uint32_t kDeltas = 16;

// Returns false so that a check can report and leave in one statement. A null error pointer drops
// the message, and the result is still a failure.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

class Out {
public:
    // Copies the object's own bytes, so T must be trivially copyable, and the field's width in
    // memory becomes its width in the payload.
    template <class T>
    void Pod(const T& v) {
        Raw(&v, sizeof(T));
    }
    void Raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    // Writes no element count: the reader has to work it out from the header.
    template <class T>
    void Array(const std::vector<T>& v) {
        Raw(v.data(), v.size() * sizeof(T));
    }
    std::vector<unsigned char> bytes;
};

// The elements stored at some bytes (of any alignment), read one by one: a vector assigned from
// these is filled once, where a resize would first have cleared every element.
template <class T>
class BytesAs {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = T;

    BytesAs() = default;
    explicit BytesAs(const unsigned char* at) : at_(at) {}
    // Goes through memcpy because the address may not suit T's alignment, where a plain
    // dereference would be undefined. It returns a value, since no T object exists at those bytes
    // to refer to.
    T operator*() const {
        T v;
        std::memcpy(static_cast<void*>(&v), at_, sizeof(T));
        return v;
    }
    BytesAs& operator++() {
        at_ += sizeof(T);
        return *this;
    }
    BytesAs operator++(int) {
        BytesAs old = *this;
        at_ += sizeof(T);
        return old;
    }
    // Equality compares addresses only, so a loop ends only if the end lies a whole number of
    // elements after the start.
    friend bool operator==(const BytesAs& a, const BytesAs& b) { return a.at_ == b.at_; }

private:
    const unsigned char* at_ = nullptr;
};

// Reads `count` elements into `v`, refusing counts the payload cannot hold.
template <class T>
bool ReadArray(PayloadInflater& in, std::vector<T>& v, std::uint64_t count, const char* what, std::string* error) {
    // Dividing what remains, instead of multiplying the count, keeps a huge count from wrapping
    // around. With 100 bytes left and 12-byte elements the limit is 8, so a count of 9 is refused
    // before anything is allocated.
    if (count > in.remaining() / sizeof(T)) return Fail(error, std::string("mesh ") + what + " run past the payload");
    // Take may hand back a pointer to the bytes, which saves a pass through a cleared vector. On
    // null the code falls through to Read.
    if (const unsigned char* at = in.Take(static_cast<std::size_t>(count * sizeof(T)))) {
        // Elements at their own alignment are copied as one block; elsewhere one by one.
        if (reinterpret_cast<std::uintptr_t>(at) % alignof(T) == 0) {
            const T* first = reinterpret_cast<const T*>(at);
            v.assign(first, first + count);
        } else {
            v.assign(BytesAs<T>(at), BytesAs<T>(at + count * sizeof(T)));
        }
        return true;
    }
    v.resize(static_cast<std::size_t>(count));
    if (!in.Read(v.data(), v.size() * sizeof(T))) return Fail(error, std::string("mesh ") + what + ": " + in.error());
    return true;
}

// 4-byte words of a mesh's arrays, in payload order, for a layout's header fields.
struct MeshWords {
    // Counts are 64-bit so that sums and byte sizes made from 32-bit header fields do not wrap.
    // Extra streams are not in base(); callers add them.
    std::uint64_t positions, normals, colors, uv, indices;
    std::uint64_t base() const { return positions + normals + colors + uv + indices; }
};
// For 4 vertices with normals and uv but no colours, and 6 indices, this gives 12 + 12 + 0 + 8 + 6
// = 38 words, or 152 bytes.
MeshWords WordsOf(std::uint32_t n, std::uint32_t indexCount, std::uint32_t flags) {
    return {3ull * n, (flags & kHasNormals) ? 3ull * n : 0, (flags & kHasColors) ? 4ull * n : 0,
            (flags & kHasUv) ? 2ull * n : 0, indexCount};
}

// The planar layout keeps byte k of every word in plane k: the sign and exponent bytes of
// vertex floats and the high bytes of indices form long runs, which LZ4 packs tighter and
// inflates about twice as fast as interleaved floats, and putting words back together is a
// cheap pass. Copies words [first, first + count) of the `words`-long planes into dst.
void Unplane(const unsigned char* planes, std::size_t words, std::size_t first, std::size_t count, void* dst) {
    // Each plane is `words` bytes long, so the same offset in all four belongs to one word. With
    // 10 words, the bytes of word 4 lie at 4, 14, 24 and 34.
    const unsigned char* p0 = planes + first;
    const unsigned char* p1 = p0 + words;
    const unsigned char* p2 = p1 + words;
    const unsigned char* p3 = p2 + words;
    auto* out = static_cast<unsigned char*>(dst);
    std::size_t w = 0;
#if defined(__SSE2__)
    // Handles 16 words a turn. The first unpacking pairs bytes as a0 b0 a1 b1, the second joins
    // those pairs into a0 b0 c0 d0, which is one little-endian word. Low halves are stored before
    // high halves so that words 0 to 15 come out in order. Loads and stores are the unaligned kind
    // because `first` can be any offset.
    for (; w + 16 <= count; w += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p0 + w));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + w));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + w));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p3 + w));
        const __m128i ab0 = _mm_unpacklo_epi8(a, b), ab1 = _mm_unpackhi_epi8(a, b);
        const __m128i cd0 = _mm_unpacklo_epi8(c, d), cd1 = _mm_unpackhi_epi8(c, d);
        auto* o = reinterpret_cast<__m128i*>(out + 4 * w);
        _mm_storeu_si128(o + 0, _mm_unpacklo_epi16(ab0, cd0));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(ab0, cd0));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(ab1, cd1));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(ab1, cd1));
    }
#endif
    // Finishes the last words, fewer than 16 after the vector loop, or does the whole job where
    // SSE2 is not available.
    for (; w < count; ++w) {
        out[4 * w] = p0[w];
        out[4 * w + 1] = p1[w];
        out[4 * w + 2] = p2[w];
        out[4 * w + 3] = p3[w];
    }
}

// Deltas: each word of an array is stored as its difference (modulo 2^32) from the same word of
// the vertex before (`stride` words back; indices one back). Neighbouring vertices of a track lie
// close together, so the differences are small numbers whose high bytes are zero: LZ4 packs them
// about a third tighter and inflates them faster than the words themselves.
template <std::size_t Stride>
void AddUpWords(unsigned char* bytes, std::size_t words) {
    // One running sum per component. Starting from zero leaves the first vertex as stored: with a
    // stride of 2, the words 5 7 1 2 become 5 7 6 9.
    std::uint32_t sum[Stride] = {};
    auto add = [&](std::size_t i, std::size_t k) {
        // The words may really be floats, whose bit patterns are summed as integers. Unsigned
        // wrap-around undoes the encoder's wrapped subtraction exactly, so no rounding creeps in;
        // memcpy avoids reading floats through an integer pointer.
        std::uint32_t w;
        std::memcpy(&w, bytes + 4 * i, 4);
        sum[k] += w;
        std::memcpy(bytes + 4 * i, &sum[k], 4);
    };
    std::size_t i = 0;
    for (; i + Stride <= words; i += Stride)
        for (std::size_t k = 0; k < Stride; ++k) add(i + k, k);
    // Takes up a last incomplete group. Fewer than Stride words are left here, so k stays inside
    // sum.
    for (std::size_t k = 0; i < words; ++i, ++k) add(i, k);
}

// Turns the run-time stride into a template argument, so the inner loop has a fixed length. The
// default case stands for 4; a new stride needs its own case.
void AddUpDeltas(void* data, std::size_t words, std::size_t stride) {
    auto* bytes = static_cast<unsigned char*>(data);
    switch (stride) {
        case 1:
            return AddUpWords<1>(bytes, words);
        case 2:
            return AddUpWords<2>(bytes, words);
        case 3:
            return AddUpWords<3>(bytes, words);
        default:
            return AddUpWords<4>(bytes, words);
    }
}

// Rebuilds the array that starts at word `at`, then moves `at` past it. Calls must therefore
// follow the payload's array order, with absent arrays skipped. A deltaStride of 0 means the words
// were stored as they are.
template <class T>
void UnplaneArray(const unsigned char* planes, std::size_t words, std::size_t& at, std::uint64_t count,
                  std::vector<T>& v, std::size_t deltaStride) {
    static_assert(sizeof(T) % 4 == 0);
    v.resize(static_cast<std::size_t>(count));
    // Planes are counted in words, not elements: 5 Vector3 make 15 words.
    const std::size_t n = v.size() * (sizeof(T) / 4);
    Unplane(planes, words, at, n, v.data());
    if (deltaStride > 0) AddUpDeltas(v.data(), n, deltaStride);
    at += n;
}

// Inflated planes, kept per thread between meshes so a bundle's meshes reuse one buffer.
std::vector<unsigned char>& PlaneScratch() {
    // The contents last only until the next planar mesh decoded on the same thread, so nothing may
    // keep a pointer into them.
    thread_local std::vector<unsigned char> scratch;
    return scratch;
}

}  // namespace

// Pod writes each field at its own width, so width, height and both modes must be 32 bits wide for
// the header to be the 24 bytes that the decoders expect.
std::vector<unsigned char> EncodeTexture(const TextureImage& image) {
    Out out;
    out.Pod(image.width);
    out.Pod(image.height);
    out.Pod(kFormatRgba8);
    out.Pod(image.wrapMode);
    out.Pod(image.filterMode);
    // Fills the sixth header word, which the decoders read but do not examine.
    out.Pod(std::uint32_t{0});
    out.Array(image.pixels);
    // The move is needed because a member of a local object is not moved out on return by itself.
    return std::move(out.bytes);
}

namespace {

constexpr std::size_t kTextureHeaderSize = 6 * sizeof(std::uint32_t);
// 44 bytes: four floats of rect, two of pivot, one of pixels per unit and four of border.
constexpr std::size_t kSpriteSize = 11 * sizeof(float);

// The header's checks; `pixelBytes` is what the payload holds after it.
bool TextureFromHeader(const std::uint32_t (&h)[6], std::uint64_t pixelBytes, TextureImage& out, std::string* error) {
    if (h[2] != kFormatRgba8) return Fail(error, "texture has unknown pixel format " + std::to_string(h[2]));
    if (h[0] == 0 || h[1] == 0 || h[0] > kMaxTextureSide || h[1] > kMaxTextureSide)
        return Fail(error, "texture size " + std::to_string(h[0]) + "x" + std::to_string(h[1]) + " is out of range");
    // The payload must match exactly, neither short nor long: a 2x3 texture needs 24 bytes. The
    // side limits come first and the product is 64-bit.
    if (std::uint64_t{h[0]} * h[1] * 4 != pixelBytes) return Fail(error, "texture pixel data does not match its size");
    out.width = h[0];
    out.height = h[1];
    out.wrapMode = h[3];
    out.filterMode = h[4];
    // Drops a view left from an earlier decode into the same image, which could point into another
    // payload. Callers that decode in place set the new view after this returns.
    out.inPlace = {};
    return true;
}

bool SpriteFromValues(const float (&v)[11], SpriteFrame& f, std::string* error) {
    // Has to come before the range checks, since every comparison with NaN is false and a NaN
    // would pass them.
    for (float x : v)
        if (!std::isfinite(x)) return Fail(error, "sprite holds a non-finite number");
    // An empty rect is accepted, but pixels per unit must be above zero. Nothing is written to the
    // frame until all checks have passed.
    if (v[2] < 0 || v[3] < 0 || v[6] <= 0) return Fail(error, "sprite rect or pixels-per-unit is invalid");
    f.rect = Rect(v[0], v[1], v[2], v[3]);
    f.pivot = {v[4], v[5]};
    f.pixelsPerUnit = v[6];
    f.border = {v[7], v[8], v[9], v[10]};
    return true;
}

}  // namespace

// With inPlace the image only points into `payload`, so whoever owns those bytes must keep them
// alive and unchanged for as long as the view is used.
bool DecodeStoredTexture(std::span<const unsigned char> payload, TextureImage& out, std::string* error, bool inPlace) {
    std::uint32_t h[6];
    if (payload.size() < kTextureHeaderSize)
        return Fail(error, "texture header: payload is shorter than its contents claim");
    std::memcpy(h, payload.data(), sizeof h);
    // Cannot wrap below zero, because the header size was checked first.
    const std::size_t bytes = payload.size() - kTextureHeaderSize;
    if (!TextureFromHeader(h, bytes, out, error)) return false;
    const auto* first = reinterpret_cast<const Color32*>(payload.data() + kTextureHeaderSize);
    if (inPlace) {
        out.inPlace = {first, bytes / 4};
        out.pixels.clear();
    } else {
        out.pixels.assign(first, first + bytes / 4);
    }
    return true;
}

bool DecodeStoredSprite(std::span<const unsigned char> payload, SpriteFrame& f, std::string* error) {
    float v[11];
    if (payload.size() != kSpriteSize) return Fail(error, "sprite payload has the wrong size");
    std::memcpy(v, payload.data(), sizeof v);
    return SpriteFromValues(v, f, error);
}

bool DecodeTexture(PayloadInflater& in, TextureImage& out, std::string* error, bool inPlace) {
    std::uint32_t h[6];
    if (!in.Read(h, sizeof h)) return Fail(error, "texture header: " + in.error());
    if (!TextureFromHeader(h, in.remaining(), out, error)) return false;
    // Everything after the header is pixels; TextureFromHeader has just confirmed that this equals
    // width * height * 4, so it divides evenly by 4.
    const std::uint64_t bytes = in.remaining();
    // These properties let payload bytes at any address be viewed as Color32, both here and in
    // DecodeStoredTexture.
    static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1 && std::is_trivially_copyable_v<Color32>);
    if (const unsigned char* at = in.Take(static_cast<std::size_t>(bytes))) {
        const auto* first = reinterpret_cast<const Color32*>(at);
        if (inPlace) {
            out.inPlace = {first, static_cast<std::size_t>(bytes / 4)};
            out.pixels.clear();
        } else {
            // Stored pixels are copied once, where a resize would first have cleared them all.
            out.pixels.assign(first, first + bytes / 4);
        }
    } else {
        // No direct pointer to be had, so the pixels are read into the image's own storage, even
        // when inPlace was asked for.
        out.pixels.resize(static_cast<std::size_t>(bytes / 4));
        if (!in.Read(out.pixels.data(), static_cast<std::size_t>(bytes)))
            return Fail(error, "texture pixels: " + in.error());
    }
    // Can fail after the pixels are already in `out`, so a caller must discard the image when this
    // function returns false.
    if (!in.Finish()) return Fail(error, "texture pixels: " + in.error());
    return true;
}

std::vector<unsigned char> EncodeSprite(const SpriteFrame& f) {
    Out out;
    // The order must match the indices used in SpriteFromValues.
    const float v[11] = {f.rect.x,        f.rect.y,   f.rect.width, f.rect.height, f.pivot.x, f.pivot.y,
                         f.pixelsPerUnit, f.border.x, f.border.y,   f.border.z,    f.border.w};
    out.Raw(v, sizeof v);
    return std::move(out.bytes);
}

bool DecodeSprite(PayloadInflater& in, SpriteFrame& f, std::string* error) {
    float v[11];
    if (in.remaining() != sizeof v) return Fail(error, "sprite payload has the wrong size");
    if (!in.Read(v, sizeof v) || !in.Finish()) return Fail(error, "sprite: " + in.error());
    return SpriteFromValues(v, f, error);
}

// EncodeMesh runs this before writing a byte, so a bad mesh never becomes a payload. An empty
// optional array counts as absent; otherwise it needs one entry per vertex.
bool ValidateMesh(const MeshData& m, std::string* error) {
    const std::size_t n = m.positions.size();
    if (n > kMaxMeshVertices || m.triangles.size() > 0xFFFFFFFFu) return Fail(error, "mesh is too large");
    if (!m.normals.empty() && m.normals.size() != n) return Fail(error, "mesh normals count differs from positions");
    if (!m.colors.empty() && m.colors.size() != n) return Fail(error, "mesh colours count differs from positions");
    if (!m.uv.empty() && m.uv.size() != n) return Fail(error, "mesh uv count differs from positions");
    if (m.triangles.size() % 3 != 0) return Fail(error, "mesh triangle index count is not a multiple of 3");
    // The sign is tested before the cast, which would turn -1 into a huge number. In a mesh
    // without vertices any index fails.
    for (std::int32_t i : m.triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= n)
            return Fail(error, "mesh triangle index " + std::to_string(i) + " is outside the vertices");
    if (m.streams.size() > kMaxMeshStreams) return Fail(error, "mesh has too many extra streams");
    for (std::size_t k = 0; k < m.streams.size(); ++k) {
        const MeshStream& s = m.streams[k];
        const std::string label = "mesh stream on channel " + std::to_string(s.channel);
        if (s.channel < 1 || s.channel > 7) return Fail(error, label + ": channel must be 1..7");
        for (std::size_t j = 0; j < k; ++j)
            if (m.streams[j].channel == s.channel) return Fail(error, label + " is given twice");
        if (s.components != 2 && s.components != 4) return Fail(error, label + " needs 2 or 4 components");
        // With 4 vertices and 2 components a stream must hold 8 values.
        if (s.values.size() != std::size_t{s.components} * n)
            return Fail(error, label + " does not hold one value set per vertex");
    }
    return true;
}

// An empty result means failure and nothing else, since even a mesh with no vertices yields the
// 16-byte header.
std::vector<unsigned char> EncodeMesh(const MeshData& m, std::string* error) {
    if (!ValidateMesh(m, error)) return {};
    Out out;
    std::uint32_t flags = 0;
    if (!m.normals.empty()) flags |= kHasNormals;
    if (!m.colors.empty()) flags |= kHasColors;
    if (!m.uv.empty()) flags |= kHasUv;
    out.Pod(static_cast<std::uint32_t>(m.positions.size()));
    out.Pod(static_cast<std::uint32_t>(m.triangles.size()));
    out.Pod(flags);
    out.Pod(static_cast<std::uint32_t>(m.streams.size()));
    out.Array(m.positions);
    out.Array(m.normals);
    out.Array(m.colors);
    out.Array(m.uv);
    out.Array(m.triangles);
    for (const MeshStream& s : m.streams) {
        // These two bytes put the stream's floats off 4-byte alignment within the payload, which
        // is a case ReadArray's element-by-element branch serves.
        out.Pod(static_cast<std::uint8_t>(s.channel));
        out.Pod(static_cast<std::uint8_t>(s.components));
        out.Array(s.values);
    }
    return std::move(out.bytes);
}

// Input that is not a well-formed interleaved mesh comes back as an unchanged copy instead of an
// error, so the result may lack the planar flag.
std::vector<unsigned char> PlanarMesh(std::span<const unsigned char> mesh, bool deltas) {
    std::vector<unsigned char> same(mesh.begin(), mesh.end());
    std::uint32_t h[4];
    if (mesh.size() < sizeof h) return same;
    std::memcpy(h, mesh.data(), sizeof h);
    const std::uint32_t n = h[0], flags = h[2], streamCount = h[3];
    // A payload that is already planar also stops here, because kPlanar is not among the three
    // accepted flags.
    if ((flags & ~(kHasNormals | kHasColors | kHasUv)) || streamCount > kMaxMeshStreams) return same;
    const std::uint64_t base = WordsOf(n, h[1], flags).base();
    // Where each stream's header and floats sit in the interleaved payload.
    std::vector<std::pair<std::size_t, std::uint64_t>> streams;
    // `at` counts bytes in the input while `words` counts 4-byte words of output, stream headers
    // excluded.
    std::uint64_t at = sizeof h + 4 * base, words = base;
    for (std::uint32_t k = 0; k < streamCount; ++k) {
        if (at + 2 > mesh.size()) return same;
        const std::uint64_t count = std::uint64_t{mesh[at + 1]} * n;
        streams.emplace_back(static_cast<std::size_t>(at), count);
        at += 2 + 4 * count;
        words += count;
    }
    // Demands that the arrays end exactly at the payload's end. This also bounds `words` by the
    // input's size before the buffer below is allocated.
    if (at != mesh.size()) return same;

    std::vector<std::uint32_t> all(static_cast<std::size_t>(words));
    if (base > 0) std::memcpy(all.data(), mesh.data() + sizeof h, static_cast<std::size_t>(4 * base));
    std::size_t w = static_cast<std::size_t>(base);
    std::vector<unsigned char> out(sizeof h);
    h[2] |= kPlanar | (deltas ? kDeltas : 0);
    std::memcpy(out.data(), h, sizeof h);
    // All stream headers move ahead of the planes, because the decoder needs every component count
    // to know how long a plane is.
    for (const auto& [offset, count] : streams) {
        out.push_back(mesh[offset]);
        out.push_back(mesh[offset + 1]);
        if (count > 0) std::memcpy(all.data() + w, mesh.data() + offset + 2, static_cast<std::size_t>(4 * count));
        w += static_cast<std::size_t>(count);
    }
    if (deltas) {
        // Per array, from its end back, so each difference is taken from the word as it was.
        const MeshWords m = WordsOf(n, h[1], flags);
        std::size_t begin = 0;
        auto differences = [&](std::uint64_t count, std::size_t stride) {
            const std::size_t end = begin + static_cast<std::size_t>(count);
            // The test sees i before it is decremented, so the last word changed is begin + stride
            // and the first vertex stays whole. With a stride of 1, 5 7 10 becomes 5 2 3. An array
            // no longer than one stride is left alone.
            for (std::size_t i = end; i-- > begin + stride;) all[i] -= all[i - stride];
            begin = end;
        };
        // Same order as the arrays in the payload, because each call starts where the last one
        // ended. Absent arrays have a count of 0 and change nothing.
        differences(m.positions, 3);
        differences(m.normals, 3);
        differences(m.colors, 4);
        differences(m.uv, 2);
        differences(m.indices, 1);
        for (const auto& [offset, count] : streams) differences(count, mesh[offset + 1]);
    }
    const std::size_t planes = out.size();
    out.resize(planes + 4 * all.size());
    // Byte b of word i goes to plane b, lowest byte first. The float 1.0 is 0x3F800000, so its
    // planes receive 00, 00, 80 and 3F.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t b = 0; b < 4; ++b)
            out[planes + b * all.size() + i] = static_cast<unsigned char>(all[i] >> (8 * b));
    return out;
}

namespace {

// An extra stream's channel (1 to 7) and component count (2 or 4).
bool ReadStreamHeader(PayloadInflater& in, MeshStream& s, std::string* error) {
    std::uint8_t channel = 0, components = 0;
    if (!in.ReadPod(channel) || !in.ReadPod(components) || channel < 1 || channel > 7 ||
        (components != 2 && components != 4))
        return Fail(error, "mesh extra stream header is bad");
    s.channel = channel;
    s.components = components;
    return true;
}

// DecodeMesh has already read and checked the header, so `in` stands at the stream headers, which
// come before the planes here.
bool DecodePlanarMesh(PayloadInflater& in, MeshData& m, const std::uint32_t h[4], std::string* error) {
    const std::uint32_t n = h[0], flags = h[2], streamCount = h[3];
    const MeshWords words = WordsOf(n, h[1], flags);
    std::uint64_t total = words.base();
    m.streams.resize(streamCount);
    for (MeshStream& s : m.streams) {
        if (!ReadStreamHeader(in, s, error)) return false;
        total += std::uint64_t{s.components} * n;
    }
    // Checked before the scratch buffer is sized, so a header cannot ask for more than the payload
    // says it holds.
    if (total * 4 != in.remaining()) return Fail(error, "mesh arrays do not fill the payload");
    std::vector<unsigned char>& planes = PlaneScratch();
    planes.resize(static_cast<std::size_t>(total * 4));
    if (!in.Read(planes.data(), planes.size()) || !in.Finish()) return Fail(error, "mesh: " + in.error());
    const std::size_t count = static_cast<std::size_t>(total);
    const bool deltas = (flags & kDeltas) != 0;
    // Without the delta flag every stride becomes 0, which makes UnplaneArray skip the summing.
    auto stride = [&](std::size_t s) { return deltas ? s : 0; };
    std::size_t at = 0;
    UnplaneArray(planes.data(), count, at, n, m.positions, stride(3));
    if (flags & kHasNormals) UnplaneArray(planes.data(), count, at, n, m.normals, stride(3));
    if (flags & kHasColors) UnplaneArray(planes.data(), count, at, n, m.colors, stride(4));
    if (flags & kHasUv) UnplaneArray(planes.data(), count, at, n, m.uv, stride(2));
    UnplaneArray(planes.data(), count, at, words.indices, m.triangles, stride(1));
    for (MeshStream& s : m.streams)
        UnplaneArray(planes.data(), count, at, std::uint64_t{s.components} * n, s.values, stride(s.components));
    // A one-off huge mesh does not pin its buffer for the rest of the run.
    if (planes.capacity() > (16u << 20)) std::vector<unsigned char>().swap(planes);
    return true;
}

}  // namespace

// The two switches decide which layouts the caller accepts; a layout not allowed is reported as
// unknown flags. Arrays whose flag is clear are not touched, so `m` should come in empty, and
// after a failure it may be partly filled.
bool DecodeMesh(PayloadInflater& in, MeshData& m, std::string* error, bool planarAllowed, bool deltasAllowed) {
    // Ties the element types to the 3, 2 and 4 words per vertex that WordsOf and the strides
    // assume.
    static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color) == 16);
    std::uint32_t h[4];
    if (!in.Read(h, sizeof h)) return Fail(error, "mesh header: " + in.error());
    const std::uint32_t n = h[0], indexCount = h[1], flags = h[2], streamCount = h[3];
    const std::uint32_t known = kHasNormals | kHasColors | kHasUv | (planarAllowed ? kPlanar : 0) |
                                (planarAllowed && deltasAllowed ? kDeltas : 0);
    if (n > kMaxMeshVertices) return Fail(error, "mesh is too large");
    if (flags & ~known) return Fail(error, "mesh has unknown flags");
    if ((flags & kDeltas) && !(flags & kPlanar)) return Fail(error, "mesh deltas come only in the planar layout");
    if (indexCount % 3 != 0) return Fail(error, "mesh triangle index count is not a multiple of 3");
    if (streamCount > kMaxMeshStreams) return Fail(error, "mesh has too many extra streams");
    if (flags & kPlanar) {
        return DecodePlanarMesh(in, m, h, error);
    }
    // From here on the reads follow EncodeMesh's order step by step, and each one starts where the
    // one before it stopped.
    if (!ReadArray(in, m.positions, n, "positions", error)) return false;
    if ((flags & kHasNormals) && !ReadArray(in, m.normals, n, "normals", error)) return false;
    if ((flags & kHasColors) && !ReadArray(in, m.colors, n, "colours", error)) return false;
    if ((flags & kHasUv) && !ReadArray(in, m.uv, n, "uv", error)) return false;
    if (!ReadArray(in, m.triangles, indexCount, "indices", error)) return false;
    m.streams.resize(streamCount);
    for (MeshStream& s : m.streams) {
        if (!ReadStreamHeader(in, s, error)) return false;
        // The product is 64-bit, and ReadArray checks it against the bytes left before it
        // allocates.
        if (!ReadArray(in, s.values, std::uint64_t{s.components} * n, "stream values", error)) return false;
    }
    if (!in.Finish()) return Fail(error, "mesh: " + in.error());
    return true;
}

}  // namespace engine::asset_payloads
