/*
 * Converts between a value in 0..1 and the anchors of a handle, in both directions. A drag turns
 * the pointer position into a value, which is clamped, stored and written back as anchors before
 * listeners hear of it.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // Snaps to evenly spaced stops including both ends: with 5 steps, 0.4 becomes round(1.6) / 4 =
    // 0.5.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::set_size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool sendCallback) {
    float old = value();
    value_ = Mathf::Clamp01(v);
    UpdateVisuals();
    // Compares snapped values, so movement within one step stays silent.
    if (sendCallback && old != value()) onValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.Get();
    if (!h) return;
    int a = axis();
    // Only the part not covered by the handle is travel: value 0.25 and size 0.2 give 0.2..0.4, or
    // 0.6..0.8 when reversed.
    float start = value() * (1.f - size_);
    if (reverse()) start = 1.f - size_ - start;
    Vector2 amin = h->anchorMin(), amax = h->anchorMax();
    amin[a] = start;
    amax[a] = start + size_;
    h->set_anchorMin(amin);
    h->set_anchorMax(amax);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    grab_ = Vector2(0.f);
    if (RectTransform* h = handleRect_.Get())
        if (RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) {
            Vector2 local;
            RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, local);
            grab_ = local - h->rect().center();
        }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    RectTransform* h = handleRect_.Get();
    RectTransform* container = h ? h->parentRectTransform() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position, local)) return;
    Rect r = container->rect();
    int a = axis();
    float handleLen = r.size()[a] * size_;
    float travel = r.size()[a] - handleLen;
    // A handle filling the bar has no travel to divide by.
    if (travel <= 0.f) return;
    // The grab offset is measured from the handle's centre, hence the half length.
    float pos = (local - grab_ - r.position())[a] - handleLen * 0.5f;
    float v = Mathf::Clamp01(pos / travel);
    set_value(reverse() ? 1.f - v : v);
}

}  // namespace engine
