#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"

namespace mx {

// A value bar with its number (fuel and energy in the top bar): the shown value moves toward the
// target at 100 units per second; the bar never drops below its 22.5-unit stub. Accepted targets are
// stored as a float under ViewPrefsId through the preference facade.
class SliderWithValue : public engine::MonoBehaviour {
public:
    SliderWithValue() = default;
    SliderWithValue(const SliderWithValue&) = default;

    std::string ViewPrefsId;
    float CurrentFilledValue = 0.0f;
    engine::Ref<engine::RectTransform> FilledRect;
    engine::Ref<engine::SdfText> ValueText;
    float MaxValue = 100.0f;
    bool ShowMaxValue = false;
    bool ChangeVisualBySetValue = true;
    float currentValue = 0.0f;
    float targetValue = 0.0f;
    bool isPercent = false;

    // A text that is not a number sets the target to 0 and stores nothing.
    void SetValue(const std::string& text);
    void IncreseValue(int value);
    void SetMaxValue(int value) { MaxValue = static_cast<float>(value); }

    void Awake() override;
    void Start() override { Step(); }
    void Update() override { Step(); }

private:
    void Step();
    void Store() const;
};

}  // namespace mx
