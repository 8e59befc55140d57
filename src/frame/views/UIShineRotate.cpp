/*
 * Runs two tweens while enabled: an endless turn, and a tint that starts its successor on
 * completion.
 */
#include "src/frame/views/UIShineRotate.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/text/HtmlColor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace mx {

void UIShineRotate::OnEnable() {
    if (!hexColours.empty()) NextColour();
    // Incremental loops start each one-second turn where the last ended, giving steady rotation
    // instead of a snap back.
    turn_ = engine::DOLocalRotate(transform(), {0.0f, 0.0f, DegreesPerSecond}, 1.0f)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1, engine::LoopType::Incremental);
}

void UIShineRotate::OnDisable() {
    // The turn loops without end, so it has to be killed here.
    if (turn_ && turn_->IsActive()) turn_->Kill();
    if (tint_ && tint_->IsActive()) tint_->Kill();
    turn_.reset();
    tint_.reset();
}

void UIShineRotate::NextColour() {
    // The list must not be empty here; OnEnable checks that before starting the chain.
    const std::string& pick =
        hexColours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hexColours.size())))];
    // A string that does not parse keeps the previous colour for this round.
    if (auto parsed = engine::text::HtmlColor::TryParseHtmlString(pick)) color = parsed->ToColor();
    engine::Image* image = targetImage.Get();
    if (image == nullptr) return;
    engine::Ref<UIShineRotate> self(this);
    tint_ = engine::DOColor(image, color, 1.0f)->SetEase(engine::Ease::Linear)->OnComplete([self] {
        if (self && self->isActiveAndEnabled()) self->NextColour();
    });
}

}  // namespace mx
