#include "engine/bundles/AssetPayloads.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/bundles/BundleFormat.h"

namespace engine::asset_payloads {

// Arrays are written and read in native layout; bundles are little-endian, like every
// machine we ship on.
static_assert(std::endian::native == std::endian::little, "bundle payloads assume little-endian");

namespace {

constexpr std::uint32_t kFormatRgba8 = 1;
constexpr std::uint32_t kHasNormals = 1;
constexpr std::uint32_t kHasColors = 2;
constexpr std::uint32_t kHasUv = 4;

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

class Out {
public:
    template <class T>
    void Pod(const T& v) {
        Raw(&v, sizeof(T));
    }
    void Raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    template <class T>
    void Array(const std::vector<T>& v) {
        Raw(v.data(), v.size() * sizeof(T));
    }
    std::vector<unsigned char> bytes;
};

// Reads `count` elements into `v`, refusing counts the payload cannot hold.
template <class T>
bool ReadArray(PayloadInflater& in, std::vector<T>& v, std::uint64_t count, const char* what, std::string* error) {
    if (count > in.remaining() / sizeof(T)) return Fail(error, std::string("mesh ") + what + " run past the payload");
    v.resize(static_cast<std::size_t>(count));
    if (!in.Read(v.data(), v.size() * sizeof(T))) return Fail(error, std::string("mesh ") + what + ": " + in.error());
    return true;
}

}  // namespace

std::vector<unsigned char> EncodeTexture(const TextureImage& image) {
    Out out;
    out.Pod(image.width);
    out.Pod(image.height);
    out.Pod(kFormatRgba8);
    out.Pod(image.wrapMode);
    out.Pod(image.filterMode);
    out.Pod(std::uint32_t{0});
    out.Array(image.pixels);
    return std::move(out.bytes);
}

bool DecodeTexture(PayloadInflater& in, TextureImage& out, std::string* error) {
    std::uint32_t h[6];
    if (!in.Read(h, sizeof h)) return Fail(error, "texture header: " + in.error());
    if (h[2] != kFormatRgba8) return Fail(error, "texture has unknown pixel format " + std::to_string(h[2]));
    if (h[0] == 0 || h[1] == 0 || h[0] > kMaxTextureSide || h[1] > kMaxTextureSide)
        return Fail(error, "texture size " + std::to_string(h[0]) + "x" + std::to_string(h[1]) + " is out of range");
    const std::uint64_t bytes = std::uint64_t{h[0]} * h[1] * 4;
    if (bytes != in.remaining()) return Fail(error, "texture pixel data does not match its size");
    out.width = h[0];
    out.height = h[1];
    out.wrapMode = h[3];
    out.filterMode = h[4];
    static_assert(sizeof(Color32) == 4);
    out.pixels.resize(static_cast<std::size_t>(bytes / 4));
    if (!in.Read(out.pixels.data(), static_cast<std::size_t>(bytes)) || !in.Finish())
        return Fail(error, "texture pixels: " + in.error());
    return true;
}

std::vector<unsigned char> EncodeSprite(const SpriteFrame& f) {
    Out out;
    const float v[11] = {f.rect.x,        f.rect.y,   f.rect.width, f.rect.height, f.pivot.x, f.pivot.y,
                         f.pixelsPerUnit, f.border.x, f.border.y,   f.border.z,    f.border.w};
    out.Raw(v, sizeof v);
    return std::move(out.bytes);
}

bool DecodeSprite(PayloadInflater& in, SpriteFrame& f, std::string* error) {
    float v[11];
    if (in.remaining() != sizeof v) return Fail(error, "sprite payload has the wrong size");
    if (!in.Read(v, sizeof v) || !in.Finish()) return Fail(error, "sprite: " + in.error());
    for (float x : v)
        if (!std::isfinite(x)) return Fail(error, "sprite holds a non-finite number");
    if (v[2] < 0 || v[3] < 0 || v[6] <= 0) return Fail(error, "sprite rect or pixels-per-unit is invalid");
    f.rect = Rect(v[0], v[1], v[2], v[3]);
    f.pivot = {v[4], v[5]};
    f.pixelsPerUnit = v[6];
    f.border = {v[7], v[8], v[9], v[10]};
    return true;
}

bool ValidateMesh(const MeshData& m, std::string* error) {
    const std::size_t n = m.positions.size();
    if (n > kMaxMeshVertices || m.triangles.size() > 0xFFFFFFFFu) return Fail(error, "mesh is too large");
    if (!m.normals.empty() && m.normals.size() != n) return Fail(error, "mesh normals count differs from positions");
    if (!m.colors.empty() && m.colors.size() != n) return Fail(error, "mesh colours count differs from positions");
    if (!m.uv.empty() && m.uv.size() != n) return Fail(error, "mesh uv count differs from positions");
    if (m.triangles.size() % 3 != 0) return Fail(error, "mesh triangle index count is not a multiple of 3");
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
        if (s.values.size() != std::size_t{s.components} * n)
            return Fail(error, label + " does not hold one value set per vertex");
    }
    return true;
}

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
        out.Pod(static_cast<std::uint8_t>(s.channel));
        out.Pod(static_cast<std::uint8_t>(s.components));
        out.Array(s.values);
    }
    return std::move(out.bytes);
}

bool DecodeMesh(PayloadInflater& in, MeshData& m, std::string* error) {
    static_assert(sizeof(Vector3) == 12 && sizeof(Vector2) == 8 && sizeof(Color) == 16);
    std::uint32_t h[4];
    if (!in.Read(h, sizeof h)) return Fail(error, "mesh header: " + in.error());
    const std::uint32_t n = h[0], indexCount = h[1], flags = h[2], streamCount = h[3];
    if (n > kMaxMeshVertices) return Fail(error, "mesh is too large");
    if (flags & ~(kHasNormals | kHasColors | kHasUv)) return Fail(error, "mesh has unknown flags");
    if (indexCount % 3 != 0) return Fail(error, "mesh triangle index count is not a multiple of 3");
    if (streamCount > kMaxMeshStreams) return Fail(error, "mesh has too many extra streams");
    if (!ReadArray(in, m.positions, n, "positions", error)) return false;
    if ((flags & kHasNormals) && !ReadArray(in, m.normals, n, "normals", error)) return false;
    if ((flags & kHasColors) && !ReadArray(in, m.colors, n, "colours", error)) return false;
    if ((flags & kHasUv) && !ReadArray(in, m.uv, n, "uv", error)) return false;
    if (!ReadArray(in, m.triangles, indexCount, "indices", error)) return false;
    for (std::int32_t i : m.triangles)
        if (i < 0 || static_cast<std::uint32_t>(i) >= n)
            return Fail(error, "mesh triangle index is outside the vertices");
    m.streams.resize(streamCount);
    for (MeshStream& s : m.streams) {
        std::uint8_t channel = 0, components = 0;
        if (!in.ReadPod(channel) || !in.ReadPod(components) || channel < 1 || channel > 7 ||
            (components != 2 && components != 4))
            return Fail(error, "mesh extra stream header is bad");
        s.channel = channel;
        s.components = components;
        if (!ReadArray(in, s.values, std::uint64_t{components} * n, "stream values", error)) return false;
    }
    if (!in.Finish()) return Fail(error, "mesh: " + in.error());
    return true;
}

}  // namespace engine::asset_payloads
