#pragma once
// One mesh on the GPU: interleaved position, normal, colour and uv, and its triangle indices.
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/platform/GlApi.h"

namespace engine::platform {

struct GlVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

class GlMesh {
public:
    GlMesh();
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Replaces the contents. Missing normals are computed from the triangles, missing colours are
    // white and missing uvs zero.
    void Upload(std::span<const Vector3> positions, std::span<const Vector3> normals, std::span<const Color> colors,
                std::span<const Vector2> uvs, std::span<const int> triangles, bool dynamic);
    void Draw() const;
    int indexCount() const { return indexCount_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    int indexCount_ = 0;
    std::vector<GlVertex> scratch_;
    std::vector<Vector3> normals_;
};

}  // namespace engine::platform
