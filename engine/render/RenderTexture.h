#pragma once
// Software render target: an RGBA buffer that cameras clear and draw into and that
// Texture2D::ReadPixels copies from while it is the active target.
#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

#include <memory>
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

private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<Color32> pixels_;
};

}  // namespace engine
