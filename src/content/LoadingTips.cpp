/*
 * Awake picks the tip and fills or starts typing the two texts, and Update moves the panel to its
 * resting place a step per frame.
 */
#include "src/content/LoadingTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"
#include "engine/text/Utf8.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"

namespace mx {

void LoadingTips::Awake() {
    if (thisRectTransform.Get() == nullptr) thisRectTransform = GetComponent<engine::RectTransform>();
    ILoadingTipsSource* tips = AllServices::Container().Single<ILoadingTipsSource>();
    if (tips == nullptr || !tips->HasTips()) {
        gameObject()->SetActive(false);
        return;
    }
    const Loader* loader = Loader::Instance();
    // Loader raises the flag when a load is requested. Without a loader the last tip is repeated.
    const LoadingTip tip = loader != nullptr && loader->IsNeedNextTip() ? tips->GetNextTip() : tips->GetLastTip();
    if (ShowImmediate) {
        if (auto* title = Title.Get()) title->set_text(tip.title);
        if (auto* body = Body.Get()) body->set_text(tip.text);
        if (auto* rect = thisRectTransform.Get()) rect->set_anchoredPosition({0.0f, 0.0f});
        return;
    }
    Type(Title.Get(), tip.title);
    Type(Body.Get(), tip.text);
}

// The length is counted in characters, not bytes, so accented text types at the same pace: 120
// characters take 2 seconds.
void LoadingTips::Type(engine::TextGraphic* field, const std::string& text) {
    if (field == nullptr || text.empty()) return;
    // Typed after what the field already holds, at a fixed speed.
    const float duration = static_cast<float>(engine::Utf8::Length(text)) / CharactersPerSecond;
    engine::DOText(field, field->text() + text, duration)->SetEase(engine::Ease::Linear)->SetAutoKill(false);
}

void LoadingTips::Update() {
    if (ShowImmediate) return;
    auto* rect = thisRectTransform.Get();
    if (rect == nullptr) return;
    // The step is not scaled by frame time: from 100 units away with a ShowSpeed of 10 the panel
    // arrives in 10 frames, and a speed of 0 leaves it where it is.
    rect->set_anchoredPosition(engine::VectorMath::MoveTowards(rect->anchoredPosition(), {0.0f, 0.0f}, ShowSpeed));
}

}  // namespace mx
