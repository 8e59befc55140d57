#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"

namespace mx {

// A level slider coloured by its level: backgrounds, outlines and a shared colour ease toward the
// level's colour, the level's mark grows. Stores the whole level under "SenseValue" or "StableValue".
class SliderColors : public engine::MonoBehaviour {
public:
    enum class ValueTypes { SenseValue = 0, StableValue = 1 };

    SliderColors() = default;
    SliderColors(const SliderColors&) = default;

    engine::Ref<engine::Slider> Slider;
    std::vector<engine::Ref<engine::Image>> Background;
    std::vector<engine::Ref<engine::Outline>> Otlines;
    engine::Ref<engine::Outline> SharedOtlines;
    std::vector<engine::Ref<engine::Transform>> ForScale;
    std::vector<engine::Color> SliderColorsList;
    engine::Ref<engine::Image> SharedColor;
    engine::Ref<engine::Transform> LerpedHandle;
    std::vector<engine::Vector3> TargetScales;
    ValueTypes ValueType = ValueTypes::SenseValue;
    int defaultValue = 0;

    // The stored level (or defaultValue) into the slider, then stored back.
    void Init();
    void ChangeValue(float value);

    void Start() override { Init(); }
    void Update() override;

    // The key of the value type; none (with an error naming "ValueType") for a value outside the enum.
    std::optional<std::string> Key() const;

private:
    void StoreLevel() const;
};

}  // namespace mx
