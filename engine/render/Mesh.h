#pragma once
// Geometry as data: vertex streams, triangles, skinning data and bounds.
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

class Mesh : public Object {
public:
    Mesh();
    static std::shared_ptr<Mesh> Create(const std::string& name = {});

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> v);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> v);
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> v);
    std::vector<Color32> colors32() const;
    void set_colors32(const std::vector<Color32>& v);
    const std::vector<Vector2>& uv() const { return uvChannels_[0]; }
    void set_uv(const std::vector<Vector2>& v) { SetUVs(0, v); }
    void set_uv(std::vector<Vector2>&& v) { SetUVs(0, std::move(v)); }

    // Texture coordinate channels 0..7, up to 4 components each (the extra vertex streams). The
    // forms taking a vector to keep move it in rather than copying it.
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);
    void SetUVs(int channel, std::vector<Vector2>&& uvs);
    void SetUVs(int channel, std::vector<Vector4>&& uvs);
    // A channel as four components, made when asked for a channel given as two (no game part reads
    // them so, and keeping both forms of every mesh's coordinates cost a copy per mesh loaded).
    std::vector<Vector4> GetUVs4(int channel) const;

    const std::vector<int>& triangles() const { return triangles_; }
    // Indices outside the vertex range are rejected with an error.
    void set_triangles(std::vector<int> t);
    // The same without the error line: false, and nothing changed, when they are refused (for a
    // caller that reports bad data in its own words, such as a bundle naming its damaged asset).
    bool SetTrianglesIfValid(std::vector<int>&& t);
    // True when every index names one of `vertexCount` vertices (what set_triangles checks).
    static bool IndicesInRange(std::span<const int> indices, std::size_t vertexCount);

    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void set_bindposes(std::vector<Matrix4x4> b) { bindposes_ = std::move(b); }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void set_boneWeights(std::vector<BoneWeight> w) { boneWeights_ = std::move(w); }

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    bool isReadable() const { return true; }
    // Raised by every change of the vertex streams or triangles, so a GPU copy knows when it is stale.
    std::uint64_t version() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::array<std::vector<Vector2>, 8> uvChannels_;
    std::array<std::vector<Vector4>, 8> uv4Channels_;  // a channel given as four components
    std::vector<int> triangles_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BoneWeight> boneWeights_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
