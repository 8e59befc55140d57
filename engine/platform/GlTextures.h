#pragma once
// GPU copies of the engine's textures. A texture is uploaded the first time it is drawn and again
// only when its version changed since (pixels set, image loaded, Apply); `uploads()` counts every
// upload, so a frame where nothing changed can be seen to upload nothing. Copies of textures not
// drawn for a while are let go.
#include <cstdint>
#include <unordered_map>

#include "engine/platform/GlApi.h"

namespace engine {
class Texture;
}

namespace engine::platform {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The GL texture for `texture` (white for null or a kind that cannot be drawn).
    GLuint Get(const Texture* texture);
    GLuint white() const { return white_; }
    // Registers a texture the renderer made itself (glyph atlases): counted like the others.
    void CountUpload() { ++uploads_; }
    int uploads() const { return uploads_; }
    int resident() const { return static_cast<int>(entries_.size()); }
    // Frees copies not asked for during the last `frames` calls of EndFrame.
    void EndFrame(int frames = 300);

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };
    GLuint white_ = 0;
    int uploads_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<int, Entry> entries_;  // by instance id: ids are never reused in a run
};

}  // namespace engine::platform
