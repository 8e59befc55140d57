/*
 * Holds the UI side of the helpers: alpha and colour setters, and the popup scale and scroll
 * tweens. The alpha overloads meet in SetGraphicAlpha, and both scroll animations get their tween
 * from AnchoredYTween. A null target is accepted throughout, and the animations that take a
 * callback then call it at once, so a caller waiting for the end still goes on.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/frame/QuorExt.h"

namespace mx {

namespace {

// Reads the colour, changes its alpha and writes it back whole, which keeps red, green and blue.
// It does not clamp; that is left to the overloads.
void SetGraphicAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->set_color(c);
}

}  // namespace

void QuorExt::SetAlpha(engine::Image* image, float alpha) {
    SetGraphicAlpha(image, std::clamp(alpha, 0.0f, 1.0f));
}
// The overload is picked by the pointer's static type, so a text passed as a Graphic pointer gets
// clamped: 1.5 becomes 1 here but stays 1.5 through the text overloads.
void QuorExt::SetAlpha(engine::Graphic* graphic, float alpha) {
    SetGraphicAlpha(graphic, std::clamp(alpha, 0.0f, 1.0f));
}
void QuorExt::SetAlpha(engine::SdfText* text, float alpha) {
    SetGraphicAlpha(text, alpha);
}
void QuorExt::SetAlpha(engine::Text* text, float alpha) {
    SetGraphicAlpha(text, alpha);
}

void QuorExt::SetColorWithoutAlpha(engine::Graphic* graphic, const engine::Color& color) {
    if (graphic == nullptr) return;
    const float alpha = graphic->color().a;
    graphic->set_color({color.r, color.g, color.b, alpha});
}

void QuorExt::AnimateShowPopupScale(engine::RectTransform* rect, float start, float end, float duration,
                                    std::function<void()> callback) {
    if (rect == nullptr) {
        // Without its panel the popup cannot animate; it still finishes so its close is not stuck.
        if (callback) callback();
        return;
    }
    engine::Transform* t = rect->transform();
    // Set before the tween is created, so the tween finds the start scale whenever it reads its
    // first value.
    t->set_localScale(glm::vec3(start));
    auto tween = engine::DOScale(t, end, duration);
    if (callback) tween->OnComplete(std::move(callback));
}

void QuorExt::AnimateClosePopupScale(engine::RectTransform* rect, float start, float end, float duration,
                                     std::function<void()> callback) {
    // Opening and closing differ only in the values passed, such as 0 to 1 against 1 to 0.
    AnimateShowPopupScale(rect, start, end, duration, std::move(callback));
}

namespace {

// The two lambdas run after this function has returned, so they hold a Ref and test it on each
// use. Once it is empty, the getter gives 0 and the setter does nothing.
std::shared_ptr<engine::Tweener<float>> AnchoredYTween(engine::RectTransform* rect, float end, float duration) {
    engine::Ref<engine::RectTransform> handle(rect);
    auto tween = engine::DOTween::To<float>([handle] { return handle ? handle->anchoredPosition().y : 0.0f; },
                                            [handle](const float& y) {
                                                if (!handle) return;
                                                // The whole position is read and only y replaced, so
                                                // x keeps its current value during the tween.
                                                auto p = handle->anchoredPosition();
                                                p.y = y;
                                                handle->set_anchoredPosition(p);
                                            },
                                            end, duration);
    tween->SetTarget(rect);
    return tween;
}

}  // namespace

void QuorExt::AnimateShowPopupScrollY(engine::RectTransform* rect, float start, float end, float duration) {
    if (rect == nullptr) return;
    // This also resets x to 0, which the tween then leaves alone.
    rect->set_anchoredPosition({0.0f, start});
    AnchoredYTween(rect, end, duration);
}

void QuorExt::AnimateClosePopupScrollY(engine::RectTransform* rect, float start, float end, float duration,
                                       std::function<void()> callback) {
    if (rect == nullptr) {
        if (callback) callback();
        return;
    }
    auto tween = AnchoredYTween(rect, end, duration);
    if (callback) tween->OnComplete(std::move(callback));
    // Here the position is set after the tween is made, the reverse of AnimateShowPopupScrollY, so
    // the value the tween starts from depends on when it first calls its getter.
    rect->set_anchoredPosition({0.0f, start});
}

}  // namespace mx
