/*
 * Finds the rectangle and canvas a graphic belongs to and runs its tint fade. CrossFadeColor
 * records the start, target and clock of a fade, Update moves the tint along each frame, and
 * drawColor multiplies that tint with the base colour and the group alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    for (Canvas* c : go->GetComponentsInParent<Canvas>(true))
        if (c->enabled()) return c;
    return nullptr;
}

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the current tint keeps unselected channels where they are, so an alpha fade
    // started during a colour fade holds RGB at its present value.
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Also ends a running fade; only positive durations get past here, so Update can divide by
    // fadeDuration_.
    if (duration <= 0.f || to == tint_) {
        tint_ = to;
        fading_ = false;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.f;
    fadeRealtime_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1.f, 1.f, 1.f, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeRealtime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float k = fadeElapsed_ / fadeDuration_;
    // Assigns the exact target, since the last frame usually overshoots the duration.
    if (k >= 1.f) {
        tint_ = fadeTo_;
        fading_ = false;
        return;
    }
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, k);
}

Color Graphic::drawColor() const {
    float groupAlpha = CanvasGroup::GroupAlpha(gameObject());
    return Color(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace engine
