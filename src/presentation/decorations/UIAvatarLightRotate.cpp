/*
 * Runs the light with tweens alone, with no per-frame code. Awake records the picture's opacity,
 * OnEnable hides the picture and calls Do to fade it back in and set it turning, and OnDisable
 * ends the turn through Stop.
 */
#include "src/presentation/decorations/UIAvatarLightRotate.h"

#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace mx {

namespace {

// A turn of no length would spin at infinite speed.
constexpr float kShortestTurn = 0.1f;

void SetAlpha(engine::Graphic& g, float alpha) {
    engine::Color c = g.color();
    c.a = alpha;
    g.set_color(c);
}

}  // namespace

void UIAvatarLightRotate::Awake() {
    // Added to the light picture itself, it may wake before its image is set.
    if (image.Get() == nullptr) image = gameObject()->GetComponent<engine::Graphic>();
    // Has to be read before OnEnable zeroes the alpha, or the fade would have nothing to return
    // to; without an image it stays at 1.
    if (engine::Graphic* g = image.Get()) _alpha = g->color().a;
}

void UIAvatarLightRotate::OnEnable() {
    if (engine::Graphic* g = image.Get()) SetAlpha(*g, 0.0f);
    Do();
}

void UIAvatarLightRotate::OnDisable() {
    Stop();
}

void UIAvatarLightRotate::Do() {
    transform()->set_localRotation(engine::QuaternionMath::Euler(0, 0, engine::Random::Range(0.0f, 360.0f)));
    if (engine::Graphic* g = image.Get()) engine::DOFade(g, _alpha, FadeSeconds)->SetEase(engine::Ease::OutQuint);
    const float seconds = rotationDuration > kShortestTurn ? rotationDuration : kShortestTurn;
    auto turn = engine::DOLocalRotate(transform(), {0, 0, direction * DegreesPerTurn}, seconds,
                                      engine::RotateMode::FastBeyond360);
    // Relative and incremental together let each loop start where the last one ended: with
    // direction 1 the light passes 50, 100, then 150 degrees from its random start instead of
    // snapping back.
    turn->SetRelative();
    turn->SetLoops(-1, engine::LoopType::Incremental);
    turn->SetEase(engine::Ease::Linear);
}

void UIAvatarLightRotate::Stop() {
    engine::DOTween::Kill(transform());
}

}  // namespace mx
