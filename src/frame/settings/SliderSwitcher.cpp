/*
 * Keeps an engine slider and a stored 0 or 1 together: Start loads the preference into the slider,
 * while OnSelectDown and Switch write both. Update only reads the slider, so the side images
 * follow it whatever moved it.
 */
#include "src/frame/settings/SliderSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

namespace {

void ScaleToward(const engine::Ref<engine::Transform>& side, float factor) {
    if (engine::Transform* t = side.Get()) {
        t->set_localScale(engine::VectorMath::MoveTowards(t->localScale(), engine::Vector3(factor), 0.2f));
    }
}

}  // namespace

void SliderSwitcher::Start() {
    if (!slider.Get()) slider = gameObject()->GetComponent<engine::Slider>();
    if (engine::Slider* s = slider.Get()) s->set_value(static_cast<float>(PrefsHelper::GetInt(PrefsKey, 0)));
}

void SliderSwitcher::SetValue(float value) {
    PrefsHelper::SetInt(PrefsKey, static_cast<int>(value));
}

void SliderSwitcher::OnSelectDown(int value) {
    PrefsHelper::SetInt(PrefsKey, value);
    if (engine::Slider* s = slider.Get()) s->set_value(static_cast<float>(value));
}

void SliderSwitcher::Switch() {
    engine::Slider* s = slider.Get();
    if (s == nullptr) return;
    // The cast drops the fraction, so a slider resting at 0.9 still counts as 0 and switches to 1.
    const int next = static_cast<int>(s->value()) != 0 ? 0 : 1;
    s->set_value(static_cast<float>(next));
    PrefsHelper::SetInt(PrefsKey, next);
}

void SliderSwitcher::Update() {
    const engine::Slider* s = slider.Get();
    // Without a slider the value counts as 0, which enlarges the zero side.
    const float v = s ? s->value() : 0.0f;
    ScaleToward(OneImage, engine::Mathf::Lerp(1.0f, 1.3f, v));
    ScaleToward(ZeroImage, engine::Mathf::Lerp(1.3f, 1.0f, v));
}

}  // namespace mx
