#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/bundles/Sprite.h"

#include <memory>

namespace engine {

// A sprite drawn in a rectangle. Filled images show fillAmount (0..1) of the sprite along
// fillMethod from fillOrigin; the data is kept for the renderer, the value clamped here.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial Bottom 0,
    // Right 1, Top 2, Left 3 (Radial90 uses corners in the same order).
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    // Shown instead of sprite() while set (selectables' sprite swaps).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void set_overrideSprite(std::shared_ptr<Sprite> s) { overrideSprite_ = std::move(s); }
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v) { fillClockwise_ = v; }
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int v) { fillOrigin_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v) { preserveAspect_ = v; }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void set_pixelsPerUnitMultiplier(float v) { ppuMultiplier_ = v > 0.01f ? v : 0.01f; }
    // Pixels whose alpha is below this do not catch pointers (needs sprite pixels); 0 = any.
    float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void set_alphaHitTestMinimumThreshold(float v) { alphaHitThreshold_ = v; }

    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size divided by pixels per unit (x canvas
    // reference pixels per unit / 100).
    void SetNativeSize() override;

    bool Raycast(Vector2 screenPoint) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1.f;
    float alphaHitThreshold_ = 0.f;
};

}  // namespace engine
