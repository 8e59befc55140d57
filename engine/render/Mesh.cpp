#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {
namespace {
const std::vector<Vector4> kNoUV4;
}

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
    ++version_;
    std::vector<Color> c;
    c.reserve(v.size());
    for (const auto& x : v) c.push_back(x.ToColor());
    set_colors(std::move(c));
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
    ++version_;
    if (channel < 0 || channel >= 8) {
        Debug::LogError("Mesh.SetUVs: channel " + std::to_string(channel) + " is out of range");
        return;
    }
    uvChannels_[channel] = uvs;
    auto& four = uv4Channels_[channel];
    four.clear();
    four.reserve(uvs.size());
    for (const auto& u : uvs) four.emplace_back(u.x, u.y, 0.0f, 0.0f);
}

void Mesh::SetUVs(int channel, const std::vector<Vector4>& uvs) {
    ++version_;
    if (channel < 0 || channel >= 8) {
        Debug::LogError("Mesh.SetUVs: channel " + std::to_string(channel) + " is out of range");
        return;
    }
    uv4Channels_[channel] = uvs;
    auto& two = uvChannels_[channel];
    two.clear();
    two.reserve(uvs.size());
    for (const auto& u : uvs) two.emplace_back(u.x, u.y);
}

const std::vector<Vector4>& Mesh::GetUVs4(int channel) const {
    if (channel < 0 || channel >= 8) return kNoUV4;
    return uv4Channels_[channel];
}

void Mesh::set_triangles(std::vector<int> t) {
    ++version_;
    if (t.size() % 3 != 0) {
        Debug::LogError("Mesh.triangles: index count is not a multiple of 3 in '" + name() + "'");
        return;
    }
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh.triangles: index out of range in '" + name() + "'");
            return;
        }
    }
    triangles_ = std::move(t);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const auto& v : vertices_) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    ++version_;
    std::vector<Vector3> n(vertices_.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        const Vector3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n) {
        const float len = glm::length(v);
        v = (std::isfinite(len) && len > 1e-12f) ? v / len : Vector3(0, 1, 0);
    }
    normals_ = std::move(n);
}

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
