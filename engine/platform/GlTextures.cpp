/*
 * Maps engine textures to GL textures by instance id. Get picks the pixels and version by the
 * texture's concrete type, compares the version with the one last uploaded and sends the pixels
 * only if they differ. Each successful lookup stamps the entry with the frame number that EndFrame
 * later uses for eviction. Whatever cannot be drawn resolves to a single white texel, so callers
 * need no special case.
 */
#include "engine/platform/GlTextures.h"

#include <span>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::platform {

namespace {

void ApplySampling(const Texture& t) {
    const GLint filter = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = t.wrapMode() == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT
                                                                 : GL_MIRRORED_REPEAT;
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlTextures::GlTextures() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextures::~GlTextures() {
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

// Binds the texture only when it uploads, so the caller must still bind the returned id itself.
// That id belongs to this cache and can be deleted by a later EndFrame.
GLuint GlTextures::Get(const Texture* texture) {
    if (!texture) return white_;
    std::span<const Color32> pixels;
    std::uint64_t version = 0;
    if (const auto* t2 = dynamic_cast<const Texture2D*>(texture)) {
        pixels = t2->pixels32();
        version = t2->version();
    } else if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        if (!rt->IsCreated()) return white_;
        pixels = rt->pixels();
        version = rt->version();
    } else {
        return white_;
    }
    const int w = texture->width(), h = texture->height();
    // The pixel count must match the size exactly, 16 for a 4 by 4 texture, or GL would read past
    // the end of the data. All white fallbacks come before the map insertion, so no entry is left
    // without a GL texture.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h) return white_;
    auto [it, fresh] = entries_.try_emplace(texture->GetInstanceID());
    Entry& e = it->second;
    e.lastFrame = frame_;
    if (!fresh && e.version == version) return e.id;
    if (fresh) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Our pixel rows run bottom first, as GL's do.
    if (fresh || e.width != w || e.height != h) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    ApplySampling(*texture);
    e.version = version;
    e.width = w;
    e.height = h;
    ++uploads_;
    return e.id;
}

void GlTextures::EndFrame(int frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame > static_cast<std::uint64_t>(frames)) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::platform
