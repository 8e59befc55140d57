/*
 * Animates a bar and its label toward a target value. SetValue and IncreseValue change and store
 * only the target; Step moves the current value after it each frame and derives fill and label
 * from that. Awake loads both from the preference, so the bar starts at the stored value instead
 * of running up to it.
 */
#include "src/frame/settings/SliderWithValue.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Mathf.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

namespace {

// A whole text read as a number, invariant culture (a decimal comma accepted).
bool TryParseFloat(std::string text, float& value) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    const float parsed = std::strtof(begin, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    // Refuses empty text, trailing characters as in "12abc", and infinities or NaN, which strtof
    // itself would accept.
    if (end == begin || end == nullptr || *end != '\0' || !std::isfinite(parsed)) {
        value = 0.0f;
        return false;
    }
    value = parsed;
    return true;
}

std::string Number(float value) {
    // The size limit keeps the cast within the range of long long.
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    return engine::ToString(value);
}

}  // namespace

void SliderWithValue::Awake() {
    if (!ViewPrefsId.empty() && PrefsHelper::HasKey(ViewPrefsId)) {
        currentValue = PrefsHelper::GetFloat(ViewPrefsId);
        targetValue = currentValue;
    }
}

void SliderWithValue::Step() {
    currentValue = engine::Mathf::MoveTowards(currentValue, targetValue, engine::Time::deltaTime() * 100.0f);
    // The extra 0.1 keeps rounding from costing a unit when the label is truncated: 50 of 100
    // gives 0.501, then 50.1, shown as 50. At 100 the ratio 1.001 is clamped, so the label stays
    // at 100.
    CurrentFilledValue = MaxValue != 0.0f ? (currentValue + 0.1f) / MaxValue : 0.0f;
    if (engine::RectTransform* fill = FilledRect.Get()) {
        fill->set_sizeDelta({engine::Mathf::Lerp(22.5f, 168.69f, engine::Mathf::Clamp01(CurrentFilledValue)), 22.5f});
    }
    engine::SdfText* text = ValueText.Get();
    if (text == nullptr) return;
    const float shown = std::trunc(engine::Mathf::Lerp(0.0f, MaxValue, engine::Mathf::Clamp01(CurrentFilledValue)));
    std::string label = std::to_string(static_cast<long long>(shown));
    if (isPercent) label += "%";
    if (ShowMaxValue) label += " / " + Number(MaxValue);
    text->set_text(label);
}

void SliderWithValue::SetValue(const std::string& text) {
    if (!ChangeVisualBySetValue) return;
    if (!TryParseFloat(text, targetValue)) return;
    targetValue = engine::Mathf::Clamp(targetValue, 0.0f, MaxValue);
    Store();
}

void SliderWithValue::IncreseValue(int value) {
    // Adds to the target, not the moving value, so quick calls add up: 40 with two calls of 10
    // aims at 60.
    targetValue = engine::Mathf::Clamp(targetValue + static_cast<float>(value), 0.0f, MaxValue);
    Store();
}

void SliderWithValue::Store() const {
    if (!ViewPrefsId.empty()) PrefsHelper::SetFloat(ViewPrefsId, targetValue);
}

}  // namespace mx
