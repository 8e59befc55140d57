/*
 * Turns canvases, images, texts and particles into textured quads and fans in one shared batch.
 * DrawOverlays draws screen canvases in pixel coordinates and DrawWorld draws world canvases and
 * loose texts with a camera's matrix; each ends by flushing the batch. Both walk the objects
 * through DrawTree, parents before children, and DrawGraphic picks the routine for each graphic.
 * Corners are transformed on the CPU before they enter the batch. The clip rectangle travels down
 * the tree by value, so a mask narrows it for its descendants but not for its siblings.
 */
#include "engine/platform/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/GlTextures.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/render/Material.h"

namespace engine::platform {

namespace {

// Drops w without dividing by it, so m has to be affine, as an object's local-to-world matrix is.
Vector3 At(const Matrix4x4& m, float x, float y) {
    return Vector3(m * Vector4(x, y, 0.0f, 1.0f));
}

// Local rectangle [x0,x1]x[y0,y1] with uv [u0,u1]x[v0,v1] as one quad.
void LocalQuad(QuadBatch& batch, GLuint tex, const Matrix4x4& m, float x0, float y0, float x1, float y1, float u0,
               float v0, float u1, float v1, const Color& c) {
    // Empty or inverted rectangles are dropped here, so callers need not test for zero-width
    // borders or fills.
    if (x1 <= x0 || y1 <= y0) return;
    const Vector3 p[4] = {At(m, x0, y0), At(m, x1, y0), At(m, x1, y1), At(m, x0, y1)};
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    batch.Quad(tex, p, uv, c);
}

std::optional<ClipRect> Intersect(std::optional<ClipRect> a, const ClipRect& b) {
    // No clip means unlimited, so the result is b alone. Rectangles that don't meet give a size of
    // 0 rather than a negative one: x 0..10 with 20..30 starts at 20 with width 0.
    if (!a) return b;
    const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const int x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The axis-aligned box around the corners, so a rotated rectangle clips to its enclosing box.
// World units are taken as pixels, which holds only under the projection of DrawOverlays.
ClipRect ScreenBox(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Rounds outward so no partly covered pixel is lost: 10.4..20.2 becomes x 10, width 11.
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    return ClipRect{ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
}

// Where a sprite sits on its texture, as uvs.
void SpriteUv(const Sprite& s, float& u0, float& v0, float& u1, float& v1) {
    const Texture2D* t = s.texture();
    // A 32 pixel wide sprite at x 64 on a 256 pixel texture gets u from 0.25 to 0.375.
    const float w = t ? float(t->width()) : 1.0f, h = t ? float(t->height()) : 1.0f;
    const Rect r = s.textureRect();
    u0 = r.x / w;
    v0 = r.y / h;
    u1 = (r.x + r.width) / w;
    v1 = (r.y + r.height) / h;
}

}  // namespace

void CanvasDrawer::DrawOverlays(int width, int height) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        // Nested canvases are skipped because DrawTree reaches them through their root.
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->renderMode() != RenderMode::WorldSpace)
            roots.push_back(c);
    }
    // Higher orders are drawn later and so land on top; the stable sort leaves canvases of equal
    // order as they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); });
    clipping_ = true;
    for (Canvas* c : roots) DrawTree(*c->transform(), std::nullopt, true);
    // One unit is one pixel with the origin at the bottom left. The deep z range keeps elements
    // moved or tilted in z from being cut away.
    batch_.Flush(glm::ortho(0.0f, float(width), 0.0f, float(height), -10000.0f, 10000.0f));
}

void CanvasDrawer::DrawWorld(const Matrix4x4& viewProjection, int cullingMask) {
    clipping_ = false;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->renderMode() != RenderMode::WorldSpace) continue;
        if ((cullingMask & (1 << c->gameObject()->layer())) == 0) continue;
        // No clipping in this pass: ScreenBox would give world units, not pixels.
        DrawTree(*c->transform(), std::nullopt, false);
    }
    for (TextGraphic* t : Object::FindObjectsOfType<TextGraphic>()) {
        // Texts under a canvas were drawn by the walk above; only those without one are left.
        if (!t->isActiveAndEnabled() || t->canvas() != nullptr) continue;
        if ((cullingMask & (1 << t->gameObject()->layer())) == 0) continue;
        DrawText(*t, t->transform()->localToWorldMatrix(), t->rectTransform() != nullptr);
    }
    batch_.Flush(viewProjection);
}

void CanvasDrawer::DrawTree(Transform& t, std::optional<ClipRect> clip, bool clips) {
    GameObject* go = t.gameObject();
    // Returning here hides the whole subtree, so children need no check of their ancestors.
    if (!go || !go->activeSelf()) return;
    if (Canvas* nested = go->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    const Mask* mask = go->GetComponent<Mask>();
    const bool masked = mask && mask->enabled();
    const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
    const bool rectMasked = rectMask && rectMask->enabled();
    // The object's own graphics use the clip of its ancestors; its own mask counts only for its
    // children.
    batch_.SetClip(clips ? clip : std::nullopt);
    // A mask that hides its graphic skips the drawing here but still clips and visits its
    // children.
    if (!masked || mask->showMaskGraphic()) {
        const Matrix4x4& m = t.localToWorldMatrix();
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (g->enabled()) DrawGraphic(*g, m);
        }
    }
    // Both kinds of mask clip to the box of the rectangle, whatever the shape of the mask's
    // graphic.
    if (clips && (masked || rectMasked)) {
        if (const RectTransform* rt = go->GetComponent<RectTransform>()) clip = Intersect(clip, ScreenBox(*rt));
    }
    for (Transform* child : t.children()) {
        if (child) DrawTree(*child, clip, clips);
    }
    batch_.SetClip(clips ? clip : std::nullopt);
}

// The first matching type wins, and a graphic of any other type draws nothing. SdfText arrives as
// a TextGraphic and is told apart in DrawText.
void CanvasDrawer::DrawGraphic(Graphic& g, const Matrix4x4& toWorld) {
    if (auto* image = dynamic_cast<Image*>(&g)) {
        DrawImage(*image, toWorld);
    } else if (auto* raw = dynamic_cast<RawImage*>(&g)) {
        DrawRawImage(*raw, toWorld);
    } else if (auto* text = dynamic_cast<TextGraphic*>(&g)) {
        DrawText(*text, toWorld, true);
    } else if (auto* particles = dynamic_cast<UIParticleSystem*>(&g)) {
        DrawParticles(*particles, toWorld);
    }
}

void CanvasDrawer::DrawParticles(UIParticleSystem& system, const Matrix4x4& m) {
    const Material* material = system.material().get();
    const std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
    const GLuint tex = textures_.Get(texture.get());
    const Color a = system.drawColor();
    const Color b = material ? material->color() : Color::white();
    // Combined once, as it is the same for each particle, then multiplied by the particle's own
    // colour.
    const Color tint(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
    for (const UIParticle& p : system.particles()) {
        // Size is the full edge: a particle of size 4 at x 10 covers 8 to 12.
        const float half = p.size * 0.5f;
        LocalQuad(batch_, tex, m, p.position.x - half, p.position.y - half, p.position.x + half, p.position.y + half,
                  0.0f, 0.0f, 1.0f, 1.0f,
                  Color(p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a));
    }
}

// Fits the rectangle to the sprite's aspect first, then draws it as nine slices, a partial fill or
// one plain quad. Without a sprite the white texture shows the bare colour.
void CanvasDrawer::DrawImage(Image& image, const Matrix4x4& m) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Color color = image.drawColor();
    const Sprite* sprite = image.overrideSprite().get();
    const GLuint tex = sprite ? textures_.Get(sprite->texture()) : textures_.white();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite) SpriteUv(*sprite, u0, v0, u1, v1);
    // The height checks keep both divisions below from dividing by zero.
    if (sprite && image.preserveAspect() && sprite->rect().height > 0.0f && r.height > 0.0f) {
        const float aspect = sprite->rect().width / sprite->rect().height;
        // A square sprite in a 200 by 100 rectangle is limited by height: it becomes 100 wide and
        // moves right by 50 to stay centred.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            const float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    const Vector4 border = sprite ? sprite->border() : Vector4(0.0f);
    // A sliced image whose sprite has no border falls through to the plain quad.
    if (image.type() == Image::Type::Sliced && sprite && (border.x + border.y + border.z + border.w) > 0.0f) {
        // Borders keep their size; the middle stretches. Borders wider than the rectangle shrink together.
        const float ppu = std::max(image.pixelsPerUnit() * image.pixelsPerUnitMultiplier(), 1e-4f);
        // Border order is left, bottom, right, top, converted from texture pixels to local units.
        float l = border.x / ppu, b = border.y / ppu, rr = border.z / ppu, t = border.w / ppu;
        // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5. The middle column is
        // then empty and LocalQuad drops it.
        if (l + rr > r.width && l + rr > 0.0f) {
            const float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > r.height && b + t > 0.0f) {
            const float k = r.height / (b + t);
            b *= k;
            t *= k;
        }
        const Texture2D* st = sprite->texture();
        const float tw = st ? float(st->width()) : 1.0f, th = st ? float(st->height()) : 1.0f;
        const float xs[4] = {x0, x0 + l, x1 - rr, x1};
        const float ys[4] = {y0, y0 + b, y1 - t, y1};
        // The uvs use the unscaled border, so a shrunken border still shows its whole strip of the
        // texture.
        const float us[4] = {u0, u0 + border.x / tw, u1 - border.z / tw, u1};
        const float vs[4] = {v0, v0 + border.y / th, v1 - border.w / th, v1};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !image.fillCenter()) continue;
                LocalQuad(batch_, tex, m, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1],
                          color);
            }
        }
        return;
    }
    // A fill of 1 or more takes the plain quad at the end.
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1.0f) {
        const float a = image.fillAmount();
        if (a <= 0.0f) return;
        if (image.fillMethod() == Image::FillMethod::Horizontal) {
            // Position and uv are cut by the same share, so the picture is uncovered rather than
            // squeezed. For a width of 100 and a fill of 0.25 from the left, x covers the first 25
            // units and u the first quarter.
            if (image.fillOrigin() == 1)
                LocalQuad(batch_, tex, m, x1 - r.width * a, y0, x1, y1, u1 - (u1 - u0) * a, v0, u1, v1, color);
            else
                LocalQuad(batch_, tex, m, x0, y0, x0 + r.width * a, y1, u0, v0, u0 + (u1 - u0) * a, v1, color);
            return;
        }
        if (image.fillMethod() == Image::FillMethod::Vertical) {
            if (image.fillOrigin() == 1)
                LocalQuad(batch_, tex, m, x0, y1 - r.height * a, x1, y1, u0, v1 - (v1 - v0) * a, u1, v1, color);
            else
                LocalQuad(batch_, tex, m, x0, y0, x1, y0 + r.height * a, u0, v0, u1, v0 + (v1 - v0) * a, color);
            return;
        }
        // Radial fills sweep from the origin's side around the centre.
        const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = r.width * 0.5f, hh = r.height * 0.5f;
        const float startAngles[4] = {-1.5707963f, 0.0f, 1.5707963f, 3.1415927f};  // bottom, right, top, left
        const float start = startAngles[std::clamp(image.fillOrigin(), 0, 3)];
        // Angles grow counter-clockwise with y up, so a clockwise fill sweeps negative.
        const float sweep = 6.2831853f * a * (image.fillClockwise() ? -1.0f : 1.0f);
        // About 48 steps for a full turn: a quarter fill takes 12 steps of 7.5 degrees. The loop
        // includes both ends, so the rim has one point more than steps.
        const int steps = std::max(2, static_cast<int>(std::ceil(48 * a)));
        std::vector<Vector3> rim;
        std::vector<Vector2> rimUv;
        for (int i = 0; i <= steps; ++i) {
            const float ang = start + sweep * float(i) / float(steps);
            // The unit direction is stretched until its larger component is 1. At 45 degrees both
            // are 0.7071, k is 1.4142 and the point is the corner (1, 1). The 1e6 for a near-zero
            // component lets the other one decide.
            const float dx = std::cos(ang), dy = std::sin(ang);
            // Out to the rectangle's edge along this direction.
            const float k = std::min(std::fabs(dx) > 1e-6f ? 1.0f / std::fabs(dx) : 1e6f,
                                     std::fabs(dy) > 1e-6f ? 1.0f / std::fabs(dy) : 1e6f);
            const float px = dx * k, py = dy * k;  // in -1..1
            // The sweep runs on a square that is then stretched by the half sizes, so 45 degrees
            // meets the corner of a wide rectangle too.
            rim.push_back(At(m, cx + px * hw, cy + py * hh));
            rimUv.push_back({u0 + (px * 0.5f + 0.5f) * (u1 - u0), v0 + (py * 0.5f + 0.5f) * (v1 - v0)});
        }
        batch_.Fan(tex, At(m, cx, cy), {(u0 + u1) * 0.5f, (v0 + v1) * 0.5f}, rim, rimUv, color);
        return;
    }
    LocalQuad(batch_, tex, m, x0, y0, x1, y1, u0, v0, u1, v1, color);
}

void CanvasDrawer::DrawRawImage(RawImage& image, const Matrix4x4& m) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Rect uv = image.uvRect();
    const GLuint tex = image.texture() ? textures_.Get(image.texture().get()) : textures_.white();
    LocalQuad(batch_, tex, m, r.x, r.y, r.x + r.width, r.y + r.height, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height,
              image.drawColor());
}

// Works in two passes: the first splits the runs into lines and measures them, the second places
// the glyphs once the total height is known. Glyph metrics are in pixels and are divided by scale
// to get local units. Lines break only at '\n', so a long one runs past the rectangle.
void CanvasDrawer::DrawText(TextGraphic& text, const Matrix4x4& m, bool hasRect) {
    if (!glyphs_.ready()) return;
    const Color base = text.drawColor();
    if (base.a <= 0.0f) return;
    // Glyphs are rasterised at the size they cover on the target, so text stays sharp when scaled.
    const float scale = std::max(glm::length(Vector3(m[0])), 1e-4f);
    // Negative means no limit.
    int visible = -1;
    if (const auto* sdf = dynamic_cast<const SdfText*>(&text)) visible = sdf->maxVisibleCharacters();

    struct Placed {
        Glyph glyph;
        float x;  // pen position, local units
        float size;
        Color color;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    std::vector<Line> lines(1);
    int shown = 0;
    for (const TextRun& run : text.runs()) {
        const float size = run.size.value_or(text.fontSize());
        // Size 20 at scale 1.5 asks for 30 pixel glyphs; an advance of 15 pixels is then 10 local
        // units.
        const int px = std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512);
        Color c = base;
        // A run's colour replaces the text's, but alpha is multiplied so fading the text fades
        // every run.
        if (run.color) c = Color(run.color->r, run.color->g, run.color->b, run.color->a * base.a);
        const float lineHeight = glyphs_.LineHeight(px, run.bold) / scale * text.lineSpacing();
        const float ascent = glyphs_.Ascender(px, run.bold) / scale;
        for (char32_t cp : Utf8::Decode(run.text)) {
            // Fetched anew for each character because emplace_back below may move the lines.
            Line& line = lines.back();
            // Done before the newline test, so a blank line still gets the height of its run. With
            // mixed sizes the largest wins.
            line.height = std::max(line.height, lineHeight);
            line.ascent = std::max(line.ascent, ascent);
            if (cp == U'\n') {
                lines.emplace_back();
                continue;
            }
            // Continues rather than stops, so newlines after the limit still add lines and the
            // height of the block stays the same while text is revealed. Newlines do not count as
            // shown.
            if (visible >= 0 && shown >= visible) continue;
            ++shown;
            const Glyph g = glyphs_.Get(cp, px, run.bold);
            line.glyphs.push_back({g, line.width, size, c});
            line.width += g.advance / scale;
        }
    }
    float totalHeight = 0;
    for (Line& l : lines) {
        // Only a line without any character gets here, such as an empty text or the end after a
        // trailing newline; it takes the text's own size.
        if (l.height == 0) {
            const int px = std::clamp(static_cast<int>(std::lround(text.fontSize() * scale)), 1, 512);
            l.height = glyphs_.LineHeight(px, false) / scale * text.lineSpacing();
            l.ascent = glyphs_.Ascender(px, false) / scale;
        }
        totalHeight += l.height;
    }
    Rect r;
    if (hasRect && text.rectTransform()) {
        r = text.rectTransform()->rect();
    } else {
        float widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        // Without a rectangle the block is centred on the object's origin.
        r = Rect(-widest * 0.5f, -totalHeight * 0.5f, widest, totalHeight);
    }
    const int anchor = static_cast<int>(text.alignment());
    // Alignments are numbered row by row from the top left: 5 gives row 1, column 2, the middle
    // right.
    const int row = anchor / 3, column = anchor % 3;
    // With y up, a 40 high block centred in 0..100 starts at 70 and ends at 30.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + totalHeight) * 0.5f : r.y + totalHeight;
    // Glyphs added while laying this text out reach the GPU before it is drawn.
    const GLuint atlas = glyphs_.Texture();
    for (const Line& l : lines) {
        const float baseline = top - l.ascent;
        const float left = column == 0 ? r.x : column == 1 ? r.x + (r.width - l.width) * 0.5f : r.x + r.width - l.width;
        for (const Placed& p : l.glyphs) {
            // A space has an advance but no bitmap, and its advance is already in the next glyph's
            // x.
            if (p.glyph.width == 0 || p.glyph.height == 0) continue;
            const float gx0 = left + p.x + p.glyph.left / scale;
            // The glyph's top is measured up from the baseline and its bitmap hangs down from
            // there, which lets descenders reach below the line.
            const float gy1 = baseline + p.glyph.top / scale;
            LocalQuad(batch_, atlas, m, gx0, gy1 - p.glyph.height / scale, gx0 + p.glyph.width / scale, gy1, p.glyph.u0,
                      p.glyph.v0, p.glyph.u1, p.glyph.v1, p.color);
        }
        top -= l.height;
    }
}

}  // namespace engine::platform
