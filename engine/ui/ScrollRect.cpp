/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, scrollbars and
 * normalized positions set from code. UpdateBounds measures both rectangles in the viewport's
 * space, and CalculateOffset turns those bounds into the shift that makes the content cover the
 * view again. The handlers move the content at once; LateUpdate then runs spring-back and inertia,
 * samples the drag speed and reports changes to scrollbars and listeners. The stored bounds go
 * stale when the content moves, so the methods that move it measure again.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

RectTransform* ScrollRect::viewport() const {
    // Without an assigned viewport, the object's own rectangle serves as the view.
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::set_horizontalScrollbar(Scrollbar* s) {
    hScrollbar_ = s;
    if (s) s->onValueChanged.Add(Delegate<void(float)>::Lambda(this, [this](float v) { SetNormalizedPosition(v, 0); }));
}

void ScrollRect::set_verticalScrollbar(Scrollbar* s) {
    vScrollbar_ = s;
    if (s) s->onValueChanged.Add(Delegate<void(float)>::Lambda(this, [this](float v) { SetNormalizedPosition(v, 1); }));
}

void ScrollRect::OnEnable() {
    // Forgetting the previous state makes the next LateUpdate that has content refresh the
    // scrollbars without raising onValueChanged.
    hasPrev_ = false;
    UpdateBounds();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0.f);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewport();
    RectTransform* c = content_.Get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = Bounds{vr.position(), vr.position() + vr.size()};
    if (!c) {
        contentBounds_ = Bounds{};
        return;
    }
    // Starts inverted so that the first corner replaces both; the four corners together give an
    // upright box even for rotated content.
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector3& w : c->GetWorldCorners()) {
        Vector2 p(view->transform()->InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view counts as view-sized, around its pivot.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float diff = viewBounds_.size()[a] - (hi[a] - lo[a]);
        // In a view 100 high, content 60 high with pivot.y 1 gets the missing 40 added below, so
        // its top edge stays where it is.
        if (diff > 0.f) {
            lo[a] -= diff * pivot[a];
            hi[a] += diff * (1.f - pivot[a]);
        }
    }
    contentBounds_ = Bounds{lo, hi};
}

// How far content already shifted by delta must still move to leave no gap; gaps up to 0.001 count
// as none. With a view of 0 to 100 and content at 20 to 220, minOffset is -20 and the content goes
// back by 20. It reads the stored bounds, so they must match the content's present position.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Grows with the overshoot but stays below viewSize: 100 past the edge of a view of 100 gives (1 -
// 1 / 1.55) * 100, about 35.5. The sign follows over.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // An axis that may not scroll keeps its present coordinate, whatever the caller worked out for
    // it.
    if (!horizontal_) position.x = cur.x;
    if (!vertical_) position.y = cur.y;
    if (position != cur) {
        c->set_anchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Dropping the speed here ends a glide even if no drag follows.
    velocity_ = Vector2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_.Get()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2(0.f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, pointerStartLocalCursor_);
    contentStartPosition_ = content_.Get()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, local)) return;
    UpdateBounds();
    // Measured from where the drag began, not from the last event, so corrections at an edge do
    // not add up and the content lines up with the pointer again when it returns.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    // The offset has just put the content back at the edge; taking off the damped overshoot lets
    // it pass the edge by less than the pointer did. Pulled 100 too far in a view of 100, it shows
    // a gap of about 35.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content_.Get();
    if (!isActiveAndEnabled() || !c) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.f;  // wheel down scrolls the content up
    if (vertical_ && !horizontal_) {
        // The stronger wheel direction drives the single free axis, so a sideways wheel also moves
        // a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; LateUpdate pulls it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0.f));
    if (!dragging_ && (offset != Vector2(0.f) || velocity_ != Vector2(0.f)) && dt > 0.f) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && offset[a] != 0.f) {
                float speed = velocity_[a];
                // speed carries the spring's state from frame to frame through velocity_, so the
                // return starts with whatever speed the drag left.
                position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed,
                                                elasticity_, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                velocity_[a] = speed;
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of frame rate: at a rate of 0.1,
                // a tenth of the speed is left after one second, in 30 frames or in 60.
                velocity_[a] *= std::pow(decelerationRate_, dt);
                // The decay alone only approaches zero, so a small remainder is cut off to let the
                // content come to rest.
                if (std::fabs(velocity_[a]) < 1.f) velocity_[a] = 0.f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.f) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends in the latest speed so that one uneven frame does not decide the glide after
        // release. At a dt of 0.02 a fifth of it is mixed in; from 0.1 up it replaces the old
        // speed.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(dt * 10.f, 1.f));
    }
    // Listeners hear only of real changes. UpdatePrevData comes last, so the next frame compares
    // with the state reported here.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content_.Get()) prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = hScrollbar_.Get()) {
        float cs = contentBounds_.size().x;
        // The visible share of the content: a view of 100 over content of 400 gives 0.25, and an
        // overshoot makes it smaller.
        h->set_size(cs > 0.f ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs) : 1.f);
        // Set without notifying, since the scrollbar's event would lead straight back into
        // SetNormalizedPosition.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = vScrollbar_.Get()) {
        float cs = contentBounds_.size().y;
        v->set_size(cs > 0.f ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs) : 1.f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.size().x - viewBounds_.size().x;
    // With nothing hidden there is no range to divide by, so the result is one of the two ends.
    if (hidden <= 0.f) return viewBounds_.min.x > contentBounds_.min.x ? 1.f : 0.f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0.f) return viewBounds_.min.y > contentBounds_.min.y ? 1.f : 0.f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::set_normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // 0 lines up the low edges of content and view, 1 the high ones. For a view of 0 to 100 and
    // content 300 long, 0.5 puts the content's low edge at 0 - 0.5 * 200 = -100.
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float target = ap[axis] + contentMin - contentBounds_.min[axis];
    // Moves of up to 0.01 are ignored and leave the speed alone; a real jump clears it, so inertia
    // does not carry on from the new place.
    if (std::fabs(ap[axis] - target) > 0.01f) {
        ap[axis] = target;
        c->set_anchoredPosition(ap);
        velocity_[axis] = 0.f;
        UpdateBounds();
    }
}

void ScrollRect::SetLayoutHorizontal() {
    UpdateBounds();
}

void ScrollRect::SetLayoutVertical() {
    UpdateBounds();
    // Leaves the previous-frame data alone, so LateUpdate can still notice the new bounds and
    // raise onValueChanged.
    UpdateScrollbars(CalculateOffset(Vector2(0.f)));
}

}  // namespace engine
