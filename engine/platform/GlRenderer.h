#pragma once
// The OpenGL renderer of what engine/render and engine/ui hold. Needs a current GL 3.3 context (a
// Window). A frame: cameras with a target texture render into it, then every other enabled camera
// in depth order into its viewport, then the screen-space canvases on top. Camera::Render calls
// from game code (render to texture) are drawn here too and read back into the target's pixels.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/platform/SceneDrawer.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace engine::platform {

class CanvasDrawer;
class ColliderShapes;
class GlFramebuffer;
class GlMeshes;
class GlTextures;
class GlyphAtlas;
class QuadBatch;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // One frame into the window's framebuffer of that size.
    void RenderFrame(int width, int height);
    // One frame into an off-screen target of that size; its pixels, bottom row first.
    std::vector<Color32> RenderToPixels(int width, int height);
    // What `camera` sees into `target` (its pixels are replaced).
    void RenderCameraToTexture(Camera& camera, RenderTexture& target);

    SceneOptions& options() { return options_; }
    SceneDrawer& scene() { return *scene_; }
    // Counters since start: uploads of textures (glyph atlas included) and meshes, draw calls.
    int textureUploads() const;
    int meshUploads() const;
    int drawCalls() const;
    int frames() const { return frames_; }

private:
    void DrawFrame(int width, int height, unsigned framebuffer);
    std::unique_ptr<GlTextures> textures_;
    std::unique_ptr<GlMeshes> meshes_;
    std::unique_ptr<ColliderShapes> shapes_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<CanvasDrawer> canvas_;
    std::unique_ptr<GlFramebuffer> offscreen_;
    std::unique_ptr<GlFramebuffer> textureTarget_;
    SceneOptions options_;
    Delegate<void(Camera&, RenderTexture&)> onRender_;
    std::vector<Color32> readBack_;
    int frames_ = 0;
};

}  // namespace engine::platform
