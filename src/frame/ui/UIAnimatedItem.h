#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"

namespace mx {

class UIAnimatedGroup;
class UIAnimationItemOverrides;

// One moving rectangle of an animated group. Its progress runs from 0 (shown) to 1 (hidden) toward the
// panel's target at the group's rate and is mapped through the group's curves onto position, scale or
// transparency.
class UIAnimatedItem {
public:
    UIAnimatedGroup* ThisGruop = nullptr;  // set by the owning group, which keeps it current
    engine::Ref<UIAnimationItemOverrides> Overrides;
    engine::Ref<engine::RectTransform> ItemTransform;

    engine::Vector2 VisiblePosition{0.0f, 0.0f};
    engine::Vector2 HidedToPosition{0.0f, 0.0f};
    engine::Vector2 ShowFromPosition{0.0f, 0.0f};

    float CurrentStateEvaledCoef = 0.0f;
    float latest_target = -1.0f;
    float TimeToStartProcess = 0.0f;  // unscaled seconds since start

    // Captured once at Init (inactive ones included) and reused every frame.
    std::vector<engine::Ref<engine::Image>> AllItemImages;
    std::vector<engine::Ref<engine::SdfText>> AllItemSdftext;
    std::vector<engine::Ref<engine::Text>> AllItemText;

    float to_coef = 0.0f;  // screen height for an Up/Down entry, else screen width, in pixels
    int OffsetNumber = 0;

    void Init(engine::RectTransform* transform, int index);
    // Immediate poses (by the group's HideTo).
    void Hide();
    void Show();
    // One frame of motion toward the target (0 show, 1 hide).
    void ProcessItem(float target);

private:
    void ApplyProgress(bool hiding);
    void SetScale(float scale);
    void SetAlpha(float alpha);
};

}  // namespace mx
