/*
 * Collects coloured, textured triangles on the CPU and draws them in one go. Quad and Fan append
 * vertices through Begin and Push, where Begin starts a new segment whenever texture or clip
 * changes; Flush uploads all vertices and issues one draw call per segment. Segments keep
 * submission order, so later shapes cover earlier ones. Blending, depth test and viewport are the
 * caller's to set before Flush.
 */
#include "engine/platform/QuadBatch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Debug.h"

namespace engine::platform {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    oColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace

QuadBatch::QuadBatch() {
    std::string why;
    if (!program_.Build(kVertex, kFragment, &why)) Debug::LogError("UI shader: " + why);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Must be bound before the attribute pointers are set, since each pointer records the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(GLuint texture) {
    // Quads with textures 5, 5, 7, 5 give three segments of 12, 6 and 6 vertices; the last is not
    // merged with the first, as that would change the drawing order.
    if (segments_.empty() || segments_.back().texture != texture || segments_.back().clip != clip_) {
        segments_.push_back({texture, clip_, vertices_.size(), 0});
    }
}

void QuadBatch::Push(const Vector3& p, const Vector2& uv, const Color& c) {
    vertices_.push_back({p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    // Needs a segment to exist, so Begin has to come first.
    ++segments_.back().count;
}

void QuadBatch::Quad(GLuint texture, const Vector3 (&p)[4], const Vector2 (&uv)[4], const Color& color) {
    if (color.a <= 0.0f) return;
    Begin(texture);
    // Splits along the diagonal from corner 0 to corner 2, so the corners must be given in order
    // around the outline.
    for (int i : {0, 1, 2, 0, 2, 3}) Push(p[i], uv[i], color);
}

void QuadBatch::Fan(GLuint texture, const Vector3& centre, const Vector2& centreUv, const std::vector<Vector3>& rim,
                    const std::vector<Vector2>& rimUv, const Color& color) {
    if (color.a <= 0.0f || rim.size() < 2) return;
    Begin(texture);
    // The rim is not closed: n points give n - 1 triangles, and a full circle must repeat its
    // first point at the end. rimUv needs an entry for each rim point.
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        Push(centre, centreUv, color);
        Push(rim[i], rimUv[i], color);
        Push(rim[i + 1], rimUv[i + 1], color);
    }
}

void QuadBatch::SetClip(std::optional<ClipRect> clip) {
    // Affects only later shapes, because each segment stores its own clip. It stays in force
    // across Flush until set again.
    clip_ = clip;
}

void QuadBatch::Flush(const Matrix4x4& viewProjection) {
    if (vertices_.empty()) {
        segments_.clear();
        return;
    }
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, yet glBufferData writes to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Segment& s : segments_) {
        if (s.count == 0) continue;
        if (s.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(s.clip->x, s.clip->y, s.clip->width, s.clip->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, s.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(s.first), static_cast<GLsizei>(s.count));
        ++drawCalls_;
    }
    // Left enabled, the last clip would also cut later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
    vertices_.clear();
    segments_.clear();
}

}  // namespace engine::platform
