#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Slider.h"

namespace mx {

// A slider whose state tint reaches every active graphic of its object and children, and that raises
// its own pointer down, drag and pointer up events after the slider has handled them.
class MultiImageSlider : public engine::Slider {
public:
    MultiImageSlider() = default;
    MultiImageSlider(const MultiImageSlider&) = default;

    engine::Event<> OnPointerUpEvent;
    engine::Event<> OnDragEvent;
    engine::Event<> OnPointerDownEvent;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace mx
