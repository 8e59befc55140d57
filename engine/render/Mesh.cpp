/*
 * Stores a mesh's vertex attributes, UV channels and triangle indices, checks them on assignment
 * and derives bounds and normals. Vertices have to be set first, because attribute counts and
 * triangle indices are checked against them. The setters raise version_ even when they refuse the
 * data, so a changed version does not prove changed content. Refused data is logged, except in
 * SetTrianglesIfValid, which reports it by its result, and the old data stays.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Out of line, so a new mesh is not zeroed whole before each member sets itself: a bundle of small
// props makes one per asset.
Mesh::Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(const std::string& name) {
    auto m = std::make_shared<Mesh>();
    m->set_name(name);
    return m;
}

void Mesh::set_vertices(std::vector<Vector3> v) {
    ++version_;
    vertices_ = std::move(v);
    RecalculateBounds();  // assigning vertices refreshes bounds, as the engine does
}

void Mesh::set_normals(std::vector<Vector3> v) {
    ++version_;
    // An empty list is accepted whatever the vertex count; that is how normals are removed.
    // Tangents and colours follow the same rule.
    if (!v.empty() && v.size() != vertices_.size()) {
        Debug::LogError("Mesh.normals: count does not match the vertex count of '" + name() + "'");
        return;
    }
    normals_ = std::move(v);
}

void Mesh::set_tangents(std::vector<Vector4> v) {
    ++version_;
    if (!v.empty() && v.size() != vertices_.size()) {
        Debug::LogError("Mesh.tangents: count does not match the vertex count of '" + name() + "'");
        return;
    }
    tangents_ = std::move(v);
}

void Mesh::set_colors(std::vector<Color> v) {
    ++version_;
    if (!v.empty() && v.size() != vertices_.size()) {
        Debug::LogError("Mesh.colors: count does not match the vertex count of '" + name() + "'");
        return;
    }
    colors_ = std::move(v);
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(colors_.size());
    for (const auto& c : colors_) out.push_back(c.ToColor32());
    return out;
}

void Mesh::set_colors32(const std::vector<Color32>& v) {
    // set_colors raises the version again, so one call here moves it by two. Compare versions for
    // inequality, not for a step of one.
    ++version_;
    std::vector<Color> c;
    c.reserve(v.size());
    for (const auto& x : v) c.push_back(x.ToColor());
    set_colors(std::move(c));
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    // The temporary copy selects the rvalue overload, which does the work; passing uvs on directly
    // would call this overload again without end.
    SetUVs(channel, std::vector<Vector2>(uvs));
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) {
    SetUVs(channel, std::vector<Vector4>(uvs));
}

void Mesh::SetUVs(int channel, std::vector<Vector2>&& uvs) {
    ++version_;
    if (channel < 0 || channel >= 8) {
        Debug::LogError("Mesh.SetUVs: channel " + std::to_string(channel) + " is out of range");
        return;
    }
    // Drops the four-component data, which GetUVs4 would otherwise prefer over the new
    // coordinates.
    uv4Channels_[channel].clear();
    uvChannels_[channel] = std::move(uvs);
}

void Mesh::SetUVs(int channel, std::vector<Vector4>&& uvs) {
    ++version_;
    if (channel < 0 || channel >= 8) {
        Debug::LogError("Mesh.SetUVs: channel " + std::to_string(channel) + " is out of range");
        return;
    }
    // Both forms are kept: x and y go to the two-component channel for its readers, and the full
    // values are moved afterwards, once they have been read.
    auto& two = uvChannels_[channel];
    two.clear();
    two.reserve(uvs.size());
    for (const auto& u : uvs) two.emplace_back(u.x, u.y);
    uv4Channels_[channel] = std::move(uvs);
}

std::vector<Vector4> Mesh::GetUVs4(int channel) const {
    if (channel < 0 || channel >= 8) return {};
    // Four-component data wins. Otherwise the pairs are widened with zeros, so (0.25, 0.5) becomes
    // (0.25, 0.5, 0, 0); with neither, the result is empty.
    if (!uv4Channels_[channel].empty() || uvChannels_[channel].empty()) return uv4Channels_[channel];
    std::vector<Vector4> four;
    four.reserve(uvChannels_[channel].size());
    for (const auto& u : uvChannels_[channel]) four.emplace_back(u.x, u.y, 0.0f, 0.0f);
    return four;
}

void Mesh::set_triangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        // SetTrianglesIfValid is not reached on this path, so the version is raised here.
        ++version_;
        Debug::LogError("Mesh.triangles: index count is not a multiple of 3 in '" + name() + "'");
        return;
    }
    if (!SetTrianglesIfValid(std::move(t))) Debug::LogError("Mesh.triangles: index out of range in '" + name() + "'");
}

// Returns false without logging and keeps the old triangles, leaving it to the caller to report.
// An empty list is valid and removes all triangles.
bool Mesh::SetTrianglesIfValid(std::vector<int>&& t) {
    ++version_;
    if (t.size() % 3 != 0 || !IndicesInRange(t, vertices_.size())) return false;
    triangles_ = std::move(t);
    return true;
}

bool Mesh::IndicesInRange(std::span<const int> indices, std::size_t vertexCount) {
    if (indices.empty()) return true;
    if (vertexCount == 0) return false;
    // As unsigned a negative index is huge, so one comparison against the last vertex finds both.
    const auto last = static_cast<std::uint32_t>(std::min<std::size_t>(vertexCount - 1, 0x7FFFFFFF));
    // Shared by both loops, so the scalar one carries on where the vector one stopped.
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four at a time (a track mesh has tens of thousands): SSE2 compares signed, so flip the sign bits.
    const __m128i flip = _mm_set1_epi32(static_cast<int>(0x80000000u));
    // Flipping the top bit makes signed order match unsigned order: -1 is 0xFFFFFFFF and becomes
    // 0x7FFFFFFF, the largest signed value, so it compares above top.
    const __m128i top = _mm_xor_si128(_mm_set1_epi32(static_cast<int>(last)), flip);
    // Collects failures from all groups, so the loop needs no branch per group and one test after
    // it decides.
    __m128i over = _mm_setzero_si128();
    for (; i + 4 <= indices.size(); i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices.data() + i));
        over = _mm_or_si128(over, _mm_cmpgt_epi32(_mm_xor_si128(v, flip), top));
    }
    if (_mm_movemask_epi8(over) != 0) return false;
#endif
    // Checks the last zero to three indices, or all of them without SSE2.
    for (; i < indices.size(); ++i)
        if (static_cast<std::uint32_t>(indices[i]) > last) return false;
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 mn = vertices_[0], mx = vertices_[0];
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four floats at each vertex (its x, y, z and the next one's x, ignored): a track mesh's bounds in
    // a third of the time. Operands in the scalar order, so a NaN is skipped the same way.
    // (Only with a next vertex to read into: a single one is the scalar loop's.)
    static_assert(sizeof(Vector3) == 12);
    if (vertices_.size() >= 2) {
        const float* p = &vertices_[0].x;
        __m128 lo = _mm_loadu_ps(p), hi = lo;
        // Stops before the last vertex: a load reads 16 bytes but a vertex has 12, so there it
        // would run past the array. The loop below takes that vertex.
        for (; i + 1 < vertices_.size(); ++i) {
            const __m128 v = _mm_loadu_ps(p + 3 * i);
            lo = _mm_min_ps(v, lo);
            hi = _mm_max_ps(v, hi);
        }
        alignas(16) float l[4], h[4];
        _mm_store_ps(l, lo);
        _mm_store_ps(h, hi);
        mn = Vector3(l[0], l[1], l[2]);
        mx = Vector3(h[0], h[1], h[2]);
    }
#endif
    for (; i < vertices_.size(); ++i) {
        mn = glm::min(mn, vertices_[i]);
        mx = glm::max(mx, vertices_[i]);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    ++version_;
    std::vector<Vector3> n(vertices_.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the triangle's area, so larger triangles pull harder
        // on a shared vertex: perpendicular edges of 2 and 3 add a vector of length 6.
        const Vector3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n) {
        const float len = glm::length(v);
        // Vertices without a triangle, or with faces that cancel out, have no usable direction and
        // get straight up instead of a division by zero.
        v = (std::isfinite(len) && len > 1e-12f) ? v / len : Vector3(0, 1, 0);
    }
    normals_ = std::move(n);
}

// Empties both forms of every UV channel and resets the bounds, but the name stays and the version
// goes up rather than back to its start.
void Mesh::Clear() {
    ++version_;
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (auto& c : uvChannels_) c.clear();
    for (auto& c : uv4Channels_) c.clear();
    triangles_.clear();
    boneWeights_.clear();
    bounds_ = Bounds();
}

}  // namespace engine
