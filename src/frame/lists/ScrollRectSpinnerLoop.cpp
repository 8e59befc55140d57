/*
 * Turns a scroll view's content into a wheel. MakeLooped switches it on; from then on Update moves
 * entries between the ends of the child list, styles them by their distance from the view's centre
 * and, when the motion is slow and no drag runs, presses the highlighted entry and eases it in.
 * The drag handlers keep _isDragged, which Update and CustomSetVerticalNormalizedPosition both
 * read.
 */
#include "src/frame/lists/ScrollRectSpinnerLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"

namespace mx {

void ScrollRectSpinnerLoop::MakeLooped() {
    allChilds.clear();
    engine::RectTransform* entries = content();
    if (entries == nullptr) return;
    for (int i = 0; i < entries->transform()->childCount(); ++i) {
        if (auto* rect = entries->transform()->GetChild(i)->GetComponent<engine::RectTransform>()) {
            allChilds.emplace_back(rect);
        }
    }
    if (!allChilds.empty()) IsLooped = true;
}

void ScrollRectSpinnerLoop::CustomSetVerticalNormalizedPosition(float value) {
    engine::RectTransform* entries = content();
    const float before = entries != nullptr ? entries->anchoredPosition().y : 0.0f;
    set_verticalNormalizedPosition(value);
    if (_isDragged && entries != nullptr) {
        // The base drag measures from the content's start position, so that start shifts by the
        // same amount; otherwise the next drag event would undo the move.
        const float moved = entries->anchoredPosition().y - before;
        set_contentStartPosition(contentStartPosition() + engine::Vector2(0.0f, moved));
    }
}

float ScrollRectSpinnerLoop::normalized_of(const engine::Transform& entry) const {
    const engine::RectTransform* entries = content();
    const int count = entries != nullptr ? entries->transform()->childCount() : 0;
    // Of 4 entries the first gives 1 and the last 0.25, so 0 is not reached; the floor of 1 avoids
    // dividing by zero.
    return 1.0f - static_cast<float>(entry.GetSiblingIndex()) / static_cast<float>(std::max(count, 1));
}

engine::Routine ScrollRectSpinnerLoop::SetVelocity(float value) {
    co_await engine::WaitForEndOfFrame{};
    set_velocity({0.0f, value});
}

void ScrollRectSpinnerLoop::OnBeginDrag(engine::PointerEventData& e) {
    engine::ScrollRect::OnBeginDrag(e);
    _isDragged = true;
}

void ScrollRectSpinnerLoop::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect::OnEndDrag(e);
    _isDragged = false;
}

void ScrollRectSpinnerLoop::Update() {
    if (!IsLooped) return;
    engine::RectTransform* entries = content();
    if (entries == nullptr || entries->transform()->childCount() == 0) return;
    engine::Transform* wheel = entries->transform();

    const float position = verticalNormalizedPosition();
    const float vy = velocity().y;
    if ((position >= 1.0f && vy < 0.0f) || (position <= 0.0f && vy > 0.0f)) {
        // The outer test has paired each end with a direction, so the sign alone tells which entry
        // to move; one moves per frame.
        if (vy > 0.0f) {
            wheel->GetChild(0)->SetAsLastSibling();
        } else {
            wheel->GetChild(wheel->childCount() - 1)->SetAsFirstSibling();
        }
    }

    const engine::Vector3 centre = transform()->position();
    for (int i = 0; i < wheel->childCount(); ++i) {
        engine::Transform* child = wheel->GetChild(i);
        const bool near = engine::VectorMath::Distance(child->position(), centre) <= TresholdForHighlight;
        // With several entries in range the last one wins; with none, the earlier highlight stays.
        if (near) CurrentHighlighted = child;
        if (auto* text = child->GetComponentInChildren<engine::TextGraphic>(true)) {
            const auto& font = near ? HighlightedFont : UsualFont;
            if (font) text->set_font(font);
            text->set_color(engine::Color::Lerp(text->color(), near ? HighlightedColor : UsualColor, 0.25f));
        }
    }

    engine::Transform* highlighted = CurrentHighlighted.Get();
    if (std::abs(vy) >= SettleSpeed || highlighted == nullptr || _isDragged) return;
    if (highlighted != LatestInvoked.Get()) {
        // Set before the press, so an entry is pressed once until another takes its place.
        LatestInvoked = highlighted;
        if (auto* button = highlighted->GetComponentInChildren<engine::Button>(true)) button->onClick.Invoke();
    }
    const float offset = highlighted->position().y - centre.y;
    if (std::abs(offset) > TresholdForLerp) {
        // Covers 0.15 of the scroll range a second; an entry above the centre raises the position,
        // which lowers the content.
        const float step = engine::Time::deltaTime() * 0.15f;
        CustomSetVerticalNormalizedPosition(position + (offset > 0.0f ? step : -step));
    } else {
        set_velocity({0.0f, 0.0f});
    }
}

}  // namespace mx
