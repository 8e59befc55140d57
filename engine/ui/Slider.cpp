/*
 * Maps a value between two limits to anchors of a fill and a handle, and maps pointer positions
 * back to values. Changes to the range, the rounding or the value itself meet in Set, which
 * clamps, stores, redraws and then notifies. Pointer presses first fix a grab offset that later
 * drags subtract.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reverse() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
    // Clamping comes before rounding, so with fractional limits the rounded result can lie outside
    // them: 2.6 in 0..2.6 becomes 3.
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) c = Mathf::Round(c);
    return c;
}

float Slider::value() const {
    return wholeNumbers_ ? Mathf::Round(value_) : value_;
}

void Slider::set_minValue(float v) {
    minValue_ = v;
    // Fits the current value into the new range: raising the minimum to 5 turns a value of 3 into
    // 5 and notifies listeners.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_wholeNumbers(bool v) {
    wholeNumbers_ = v;
    // Rounding replaces the stored value, so 2.7 becomes 3 and stays 3 when the option is turned
    // off again.
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::set_fillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range of no length has no meaningful fraction, so it counts as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) {
    set_value(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    if (value_ == v) {
        // An unchanged value may still need redrawing: 5 moves from 0.5 to 0.25 when the range
        // grows from 0..10 to 0..20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without notifying listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        Image* img = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the fraction through its fill amount, so its anchors are written
        // back unchanged.
        if (img && img->type() == Image::Type::Filled) {
            img->set_fillAmount(n);
        } else if (reverse()) {
            // Reversed, the fill grows from the far end: 0.3 covers 0.7..1.
            amin[a] = 1.f - n;
            amax[a] = 1.f;
        } else {
            amin[a] = 0.f;
            amax[a] = n;
        }
        fill->set_anchorMin(amin);
        fill->set_anchorMax(amax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        // Both anchors coincide on this axis, so the handle follows a point instead of stretching.
        amin[a] = amax[a] = reverse() ? 1.f - n : n;
        handle->set_anchorMin(amin);
        handle->set_anchorMax(amax);
    }
}

// Prefers the handle's parent, then the fill's, since their anchors are fractions of that
// rectangle.
RectTransform* Slider::clickRect() const {
    if (RectTransform* h = handleRect_.Get())
        if (RectTransform* p = h->parentRectTransform()) return p;
    if (RectTransform* f = fillRect_.Get())
        if (RectTransform* p = f->parentRectTransform()) return p;
    return gameObject()->GetComponent<RectTransform>();
}

void Slider::UpdateDrag(PointerEventData& e) {
    RectTransform* click = clickRect();
    if (!click) return;
    int a = axis();
    Rect r = click->rect();
    if (r.size()[a] <= 0.f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(click, e.position, local)) return;
    local -= r.position();
    // On a length of 200, a pointer at 150 with offset 10 gives 0.7, or 0.3 when reversed.
    float v = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    set_normalizedValue(reverse() ? 1.f - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Clears the offset of an earlier press, which would otherwise shift this one.
    offset_ = Vector2(0.f);
    RectTransform* handle = handleRect_.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position)) {
        Vector2 local;
        // Grabbing the handle leaves the value alone, and the offset keeps it from jumping when
        // the drag starts.
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, local)) offset_ = local;
    } else {
        // A press off the handle moves the value to the pointer at once.
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Lets a drag begin without first passing the movement threshold.
    e.useDragThreshold = false;
}

}  // namespace engine
