#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace mx {

// A shine that turns at 125 degrees a second and drifts through colours picked at random from
// hexColours, a second per colour, while enabled.
class UIShineRotate : public engine::MonoBehaviour {
public:
    UIShineRotate() = default;
    UIShineRotate(const UIShineRotate&) = default;

    static constexpr float DegreesPerSecond = -125.0f;

    std::vector<std::string> hexColours;
    bool changeColour = false;
    engine::Ref<engine::Image> targetImage;
    engine::Color color = engine::Color::white();

    void OnEnable() override;
    void OnDisable() override;

private:
    void NextColour();

    std::shared_ptr<engine::Tween> turn_;
    std::shared_ptr<engine::Tween> tint_;
};

}  // namespace mx
