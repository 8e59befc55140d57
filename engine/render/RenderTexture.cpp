/*
 * Keeps a render target's pixels in CPU memory and tracks which target is active. Construction
 * only fixes the size; Create allocates the buffer, Release frees it, and activating or clearing a
 * target creates it on demand. Pixel writes raise the version counter.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {
namespace {
// Each thread has its own active target, held as a plain pointer, which is why the destructor and
// Release reset it.
thread_local RenderTexture* g_active = nullptr;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    // One bad side resets both: 512 by 0 becomes 1 by 1.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogError("RenderTexture: invalid size, using 1x1");
        width = height = 1;
    }
    width_ = width;
    height_ = height;
    wrapMode_ = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    if (g_active == this) g_active = nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto rt = std::make_shared<RenderTexture>(width, height, depth);
    rt->Create();
    return rt;
}

// There is no pool: the buffer is freed at once, even if others still hold the texture.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    if (rt) rt->Release();
}

RenderTexture* RenderTexture::active() {
    return g_active;
}
void RenderTexture::set_active(RenderTexture* rt) {
    if (rt && !rt->created_) rt->Create();
    g_active = rt;
}

bool RenderTexture::Create() {
    if (!created_) {
        pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
        created_ = true;
    }
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    created_ = false;
    if (g_active == this) g_active = nullptr;
}

void RenderTexture::Clear(const Color& c) {
    // Without a buffer the fill below would touch nothing.
    Create();
    ++version_;
    std::fill(pixels_.begin(), pixels_.end(), c.ToColor32());
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    // Rows lie one after another: with width 4, pixel (1, 2) is at index 9.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void RenderTexture::SetPixel32(int x, int y, const Color32& c) {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
    ++version_;
}

void RenderTexture::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        Debug::LogError("RenderTexture.SetPixels32: wrong pixel count");
        return;
    }
    Create();
    std::copy(colors.begin(), colors.end(), pixels_.begin());
    ++version_;
}

}  // namespace engine
