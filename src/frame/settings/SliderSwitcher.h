#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

namespace mx {

// A two-state engine slider for the flipped-input riding preference ("prefs01FlipInput", 0 or 1); the
// side images grow toward the chosen state.
class SliderSwitcher : public engine::MonoBehaviour {
public:
    SliderSwitcher() = default;
    SliderSwitcher(const SliderSwitcher&) = default;

    static constexpr const char* PrefsKey = "prefs01FlipInput";

    engine::Ref<engine::Transform> OneImage;
    engine::Ref<engine::Transform> ZeroImage;
    engine::Ref<engine::Slider> slider;  // its own when not set

    // Stores the value's whole part.
    void SetValue(float value);
    // Stores the value and moves the slider to it.
    void OnSelectDown(int value);
    void Switch();

    void Start() override;
    void Update() override;
};

}  // namespace mx
