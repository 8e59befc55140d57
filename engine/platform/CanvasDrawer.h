#pragma once
// Draws the canvas UI of engine/ui: images (simple, sliced, filled), raw images, text and particles, in
// hierarchy order, with Mask and RectMask2D clipping their children to their rectangle (a scissor:
// masks are rectangles in this game's UI) and canvas groups' alpha through each graphic's draw
// colour. Screen-space canvases cover the whole target; world-space canvases and text outside any
// canvas are drawn by each camera that sees them.
#include <optional>

#include "engine/core/MathTypes.h"
#include "engine/platform/QuadBatch.h"

namespace engine {
class Transform;
class Graphic;
class Image;
class RawImage;
class TextGraphic;
class UIParticleSystem;
}  // namespace engine

namespace engine::platform {

class GlTextures;
class GlyphAtlas;

class CanvasDrawer {
public:
    CanvasDrawer(GlTextures& textures, GlyphAtlas& glyphs, QuadBatch& batch)
        : textures_(textures), glyphs_(glyphs), batch_(batch) {}

    // Every active root canvas not in world space, by sorting order, over a target of that size.
    void DrawOverlays(int width, int height);
    // World-space canvases and loose text on the layers in `cullingMask`, through `viewProjection`.
    void DrawWorld(const Matrix4x4& viewProjection, int cullingMask);

private:
    void DrawTree(Transform& t, std::optional<ClipRect> clip, bool clips);
    void DrawGraphic(Graphic& g, const Matrix4x4& toWorld);
    void DrawImage(Image& image, const Matrix4x4& toWorld);
    void DrawRawImage(RawImage& image, const Matrix4x4& toWorld);
    void DrawText(TextGraphic& text, const Matrix4x4& toWorld, bool hasRect);
    void DrawParticles(UIParticleSystem& system, const Matrix4x4& toWorld);
    GlTextures& textures_;
    GlyphAtlas& glyphs_;
    QuadBatch& batch_;
    bool clipping_ = true;
};

}  // namespace engine::platform
