#pragma once
// Textured, tinted quads collected in draw order and sent in as few draw calls as the texture and
// clip changes allow. Used for the canvas UI and for text placed in the world.
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/GlProgram.h"

namespace engine::platform {

struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;  // target pixels, bottom-left origin
    bool operator==(const ClipRect&) const = default;
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Corners counter-clockwise from the bottom-left; uv likewise.
    void Quad(GLuint texture, const Vector3 (&corners)[4], const Vector2 (&uv)[4], const Color& color);
    // A triangle fan around `centre` (radial fills).
    void Fan(GLuint texture, const Vector3& centre, const Vector2& centreUv, const std::vector<Vector3>& rim,
             const std::vector<Vector2>& rimUv, const Color& color);
    void SetClip(std::optional<ClipRect> clip);
    // Draws everything collected with `viewProjection` and empties the batch.
    void Flush(const Matrix4x4& viewProjection);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    struct Segment {
        GLuint texture;
        std::optional<ClipRect> clip;
        size_t first;
        size_t count;
    };
    void Begin(GLuint texture);
    void Push(const Vector3& p, const Vector2& uv, const Color& c);
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Segment> segments_;
    std::optional<ClipRect> clip_;
    int drawCalls_ = 0;
};

}  // namespace engine::platform
