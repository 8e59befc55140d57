#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/AnimationOrderType.h"
#include "src/frame/ui/UIAnimatedItem.h"
#include "src/frame/ui/UIMotionType.h"

namespace mx {

class UIChildMotion;

// A list of rectangles that enter and leave the screen the same way, inside a menu panel.
// Copies (and moves) keep their items linked to themselves.
class UIAnimatedGroup {
public:
    UIAnimatedGroup();
    UIAnimatedGroup(const UIAnimatedGroup& other);
    UIAnimatedGroup(UIAnimatedGroup&& other) noexcept;
    UIAnimatedGroup& operator=(const UIAnimatedGroup& other);
    UIAnimatedGroup& operator=(UIAnimatedGroup&& other) noexcept;
    ~UIAnimatedGroup();

    AnimationOrderType OrderedType = AnimationOrderType::Sync;
    UIMotionType ShowFrom = UIMotionType::Static;
    UIMotionType HideTo = UIMotionType::Static;
    // Curves over the progress 0..1; linear unless set.
    engine::AnimationCurve ShowMotionCurve;
    engine::AnimationCurve HideMotionCurve;
    // Delay before a motion starts: ShowOffset when the previous target was 0 (a hide follows a show),
    // HideOffset otherwise (a show, and the very first motion).
    float ShowOffset = 0.0f;
    float HideOffset = 0.0f;
    float ShowDuration = 0.5f;  // time for the progress to cross 0..1, both ways
    float HideDuration = 0.5f;  // kept with the data; ShowDuration rules both ways
    float ShowFromCoef = 1.0f;  // distances in screen sizes, or the ScaleUp scale
    float HideToCoef = 1.0f;
    std::vector<engine::Ref<engine::RectTransform>> GroupTransforms;
    std::vector<UIAnimatedItem> AnimatedItems;

    UIChildMotion* ThisChildMotion() const { return _thisChildMotion.Get(); }

    // Builds one item per transform (again from scratch when called a second time).
    void Init(UIChildMotion* panel);
    void HideAll();
    void ShowAll();
    void ProcessGroup(float target);
    // Every item's progress equals the value exactly.
    bool AllItemsEvaledCoefIs(float value) const;

private:
    void Relink();

    engine::Ref<UIChildMotion> _thisChildMotion;
};

}  // namespace mx
