/*
 * Works out the size of a sprite image and tests pointer hits against it. Sizing and hit testing
 * both start from overrideSprite(), so a swapped-in sprite changes them as well. Pixels become
 * layout units through pixelsPerUnit(), which combines the sprite's density with that of the
 * canvas.
 */
#include "engine/ui/Image.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::set_fillAmount(float v) {
    fillAmount_ = std::clamp(v, 0.f, 1.f);
}

// A sprite at 200 with a canvas reference of 100 gives 2, so 64 sprite pixels prefer 32 units. A
// missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    float spritePpu = 100.f;
    if (const auto& s = overrideSprite()) spritePpu = s->pixelsPerUnit();
    float refPpu = 100.f;
    if (Canvas* c = canvas()) refPpu = c->referencePixelsPerUnit();
    return spritePpu / refPpu;
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit() * ppuMultiplier_;
    Vector2 size = s->rect().size() / (ppu > 0.f ? ppu : 1.f);
    // Anchors must meet in one point for sizeDelta to be the size itself and not an addition to
    // the anchored span.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(size);
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    if (!s) return 0.f;
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    if (!s) return 0.f;
    return s->rect().height / pixelsPerUnit();
}

bool Image::Raycast(Vector2 screenPoint) const {
    if (!Graphic::Raycast(screenPoint)) return false;
    if (alphaHitThreshold_ <= 0.f) return true;
    const auto& s = overrideSprite();
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return true;
    Vector2 local;
    RectTransform* rt = rectTransform();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    Rect r = rt->rect();
    float u = r.width > 0.f ? (local.x - r.x) / r.width : 0.f;
    float v = r.height > 0.f ? (local.y - r.y) / r.height : 0.f;
    Rect sr = s->rect();
    int px = static_cast<int>(std::floor(sr.x + u * sr.width));
    int py = static_cast<int>(std::floor(sr.y + v * sr.height));
    // A point on the far edge gives u = 1, which can land one texel past the texture; clamping
    // keeps the read inside.
    px = std::clamp(px, 0, s->texture()->width() - 1);
    py = std::clamp(py, 0, s->texture()->height() - 1);
    return s->texture()->GetPixel(px, py).a >= alphaHitThreshold_;
}

}  // namespace engine
