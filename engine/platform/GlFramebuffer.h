#pragma once
// An off-screen colour and depth target: screenshots, tests and render textures draw here.
#include <vector>

#include "engine/core/Color.h"
#include "engine/platform/GlApi.h"

namespace engine::platform {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Binds it for drawing, (re)made at that size; false when the driver refuses the target.
    bool Bind(int width, int height);
    // The pixels, bottom row first (our textures' order).
    void Read(std::vector<Color32>& out) const;
    GLuint id() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::platform
