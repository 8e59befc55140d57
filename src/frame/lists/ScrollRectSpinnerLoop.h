#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace mx {

// A vertical scroll view that turns like a spinner wheel once looped: the content wraps at both ends,
// the entry nearest the view's centre is highlighted, and once the motion calms (below 200 units a
// second, no drag) that entry's button is pressed once and the entry eases to the centre.
class ScrollRectSpinnerLoop : public engine::ScrollRect {
public:
    ScrollRectSpinnerLoop() = default;
    ScrollRectSpinnerLoop(const ScrollRectSpinnerLoop&) = default;

    static constexpr float SettleSpeed = 200.0f;

    bool _isDragged = false;
    bool IsLooped = false;
    float TresholdForHighlight = 20.0f;
    float TresholdForLerp = 0.0f;
    std::shared_ptr<engine::Font> HighlightedFont;
    std::shared_ptr<engine::Font> UsualFont;
    engine::Color HighlightedColor = engine::Color::white();
    engine::Color UsualColor = engine::Color::white();
    engine::Ref<engine::Transform> LatestInvoked;
    engine::Ref<engine::Transform> CurrentHighlighted;
    std::vector<engine::Ref<engine::RectTransform>> allChilds;

    // Collects the content's entries and loops when there is one at least.
    void MakeLooped();
    // Sets the vertical position; a running drag continues from the new position.
    void CustomSetVerticalNormalizedPosition(float value);
    // 1 - sibling index / entries: where an entry sits in the wheel.
    float normalized_of(const engine::Transform& entry) const;
    // After the end of this frame, the vertical scroll velocity becomes the value.
    engine::Routine SetVelocity(float value);
    float GetStartNormalizedPosition() const { return 0.0f; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void Update() override;
};

}  // namespace mx
