/*
 * Keeps a raw position, a handle size and a step count, and derives the reported value from them
 * on reading. Both public value setters share one private path and differ only in whether
 * listeners are told.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A bar whose handle covers `size` of its length at position `value` (0..1).
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    Event<float> onValueChanged;

    // The stored value snapped to the steps, so it can differ from what was last set.
    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s);
    int numberOfSteps() const { return steps_; }
    // Negative counts become 0; both 0 and 1 leave the value continuous, as snapping needs at
    // least two stops.
    void set_numberOfSteps(int n) { steps_ = n < 0 ? 0 : n; }
    Direction direction() const { return direction_; }
    void set_direction(Direction d) {
        direction_ = d;
        UpdateVisuals();
    }
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void set_handleRect(RectTransform* r) {
        handleRect_ = r;
        UpdateVisuals();
    }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    // Kept unsnapped, so changing the step count does not lose the finer position.
    float value_ = 0.f;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // Pointer offset from the handle's centre at drag start; zero when the drag began outside it.
    Vector2 grab_{0.f};
};

}  // namespace engine
