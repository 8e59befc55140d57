#pragma once
// Software render target: an RGBA buffer that cameras clear and draw into and that
// Texture2D::ReadPixels copies from while it is the active target.
#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 24);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    // The target of ReadPixels; not owned. Cleared automatically when that texture goes.
    static RenderTexture* active();
    static void set_active(RenderTexture* rt);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    void Clear(const Color& c);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, const Color32& c);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // The whole image at once (bottom row first), as a renderer's read-back writes it; a size
    // mismatch logs an error and changes nothing.
    void SetPixels32(std::span<const Color32> colors);
    // Raised by every change of the pixels, so a GPU copy of this target knows when it is stale.
    std::uint64_t version() const { return version_; }

private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
