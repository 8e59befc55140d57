#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace mx {

// One item of a carousel: the transform the strip moves and scales, the image tinted while pressed and
// the image shown while the item is centred.
class UICarouselItem : public engine::MonoBehaviour {
public:
    UICarouselItem() = default;
    UICarouselItem(const UICarouselItem&) = default;

    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroups;
    engine::Ref<engine::Transform> ItemTransform;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Image> ActiveImage;
    bool Locked = false;  // a locked item is never shown as active
    engine::Color PressedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color DefaultColor = engine::Color::white();

    static constexpr float ActiveFadeSeconds = 0.2f;

    void Awake() override;
    void SetAlpha(float alpha);
    void SetInteractable(bool active);
    void OnPress();
    void OnRelease();
};

}  // namespace mx
