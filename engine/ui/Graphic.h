#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything drawn in the UI: a colour, whether it catches pointers, and the colour
// cross-fade that selectables use for their state tints.
//
// The cross-fade works on a separate tint (crossFadeColor(), white at rest), multiplied with
// color() when drawn, so game code that sets color() and a button that tints it do not fight.
// It runs in game time, or real time with ignoreTimeScale.
class Graphic : public MonoBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    virtual void set_color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // Tint cross-fade. Duration 0 applies at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color crossFadeColor() const { return tint_; }
    bool isCrossFading() const { return fading_; }
    // color() x tint x canvas-group alpha: what a renderer would draw.
    Color drawColor() const;

    // Whether a screen point hits this graphic (inside its rectangle by default).
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void SetNativeSize() {}

    void Awake() override;
    void Update() override;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    bool fadeRealtime_ = false;
    bool fading_ = false;
};

}  // namespace engine
