/*
 * Keeps one indexed triangle mesh in GL buffers. The constructor records the vertex layout once in
 * the vertex array, Upload interleaves the separate attribute arrays into a single buffer, filling
 * in missing ones, and Draw issues the indices last uploaded. All of them, the destructor
 * included, need a current GL context.
 */
#include "engine/platform/GlMesh.h"

#include <cstddef>

#include <glm/geometric.hpp>

namespace engine::platform {

GlMesh::GlMesh() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, which is why Draw binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(GlVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Upload(std::span<const Vector3> positions, std::span<const Vector3> normals, std::span<const Color> colors,
                    std::span<const Vector2> uvs, std::span<const int> triangles, bool dynamic) {
    const size_t n = positions.size();
    if (normals.size() != n) {
        // Smooth normals from the faces, so a mesh without them is still shaded.
        normals_.assign(n, Vector3(0.0f));
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            // Triangles with an index out of range are left out of the normals; the index buffer
            // still receives them as given.
            if (a < 0 || b < 0 || c < 0 || size_t(a) >= n || size_t(b) >= n || size_t(c) >= n) continue;
            // The cross product's length is twice the triangle's area, so larger faces weigh more
            // in the sum. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
            const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals_[a] += face;
            normals_[b] += face;
            normals_[c] += face;
        }
        for (auto& v : normals_) {
            const float len = glm::length(v);
            // Vertices in no usable triangle, or whose faces cancel out, have no direction to
            // normalise, so they get a fixed one instead of a division by zero.
            v = len > 1e-12f ? v / len : Vector3(0, 0, -1);
        }
        // The span now points into the member vector, which outlives this block.
        normals = normals_;
    }
    scratch_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        GlVertex& v = scratch_[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        v.normal[0] = normals[i].x;
        v.normal[1] = normals[i].y;
        v.normal[2] = normals[i].z;
        // Colours and texture coordinates count only when there is one per vertex; otherwise the
        // vertex is white with coordinates 0, 0.
        const Color c = colors.size() == n ? colors[i] : Color::white();
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
        v.uv[0] = uvs.size() == n ? uvs[i].x : 0.0f;
        v.uv[1] = uvs.size() == n ? uvs[i].y : 0.0f;
    }
    const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Must come before the index upload: the element buffer target belongs to the bound vertex
    // array, so without it the data would not reach this mesh's buffer.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(GlVertex)), scratch_.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
                 usage);
    indexCount_ = static_cast<int>(triangles.size());
    glBindVertexArray(0);
}

void GlMesh::Draw() const {
    // Covers a mesh never uploaded as well as one uploaded without triangles.
    if (indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::platform
