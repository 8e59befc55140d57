/*
 * Runs two tweens on one image: an endless fill tween, and a colour tween started anew whenever a
 * fill pass ends. Both are linear and last kPassSeconds, so each colour is reached just as the
 * ring turns round.
 */
#include "src/frame/ui/UIAnimationLoader.h"

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace mx {

namespace {

engine::Color RandomOpaque() {
    return {engine::Random::value(), engine::Random::value(), engine::Random::value(), 1.0f};
}

void ColourTo(engine::Image* image) {
    engine::DOColor(image, RandomOpaque(), UIAnimationLoader::kPassSeconds)->SetEase(engine::Ease::Linear);
}

}  // namespace

void UIAnimationLoader::Start() {
    engine::Image* image = circleOutline.Get();
    if (image == nullptr) image = GetComponent<engine::Image>();
    if (image == nullptr) return;
    image->set_color(RandomOpaque());
    ColourTo(image);
    engine::Ref<engine::Image> ring(image);
    engine::DOFillAmount(image, 0.0f, kPassSeconds)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->OnStepComplete([ring] {
            // The fill tween has no end of its own and may outlive the image, so the reference is
            // looked up again on each pass.
            engine::Image* img = ring.Get();
            if (img == nullptr) return;
            // Swapping the fill direction at each turn keeps the ring's moving edge travelling the
            // same way round.
            img->set_fillClockwise(!img->fillClockwise());
            ColourTo(img);
        });
}

}  // namespace mx
