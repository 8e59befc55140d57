/*
 * Lays items out as a horizontal strip whose place is one number: at current_eval 0 the first item
 * is centred, at 1 the last. InitItems has to fill the items and Steps before anything moves. The
 * pointer handlers mostly record position and flags; for swipe types Update consumes them in
 * ProcessInput, which may shift target_eval, and Settle then draws current_eval toward it.
 * UpdateItems derives position, scale, alpha and the selection from those two values, and
 * needToCallSelectedEvent arms one selection event at a time.
 */
#include "src/frame/lists/UICarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace mx {

namespace {

constexpr float MinEval = -0.02f;
constexpr float MaxEval = 1.02f;

// The transform that gets placed and scaled: ItemTransform when set, otherwise the item's own.
engine::Transform* Moved(UICarouselItem* item) {
    if (item == nullptr) return nullptr;
    return item->ItemTransform ? item->ItemTransform.Get() : item->transform();
}

}  // namespace

void UICarousel::Awake() {
    InitItems();
}

void UICarousel::OnEnable() {
    InitItems();
}

void UICarousel::Start() {
    InitItems();
    // PrevItem is wired and shown only when NextItem is set too.
    if (!NextItem) return;
    NextItem->onClick.Add([this] { StepNext(); });
    if (PrevItem) PrevItem->onClick.Add([this] { StepPrev(); });
    const bool shown = SwitchType == CarouselSwitchType::Buttons || SwitchType == CarouselSwitchType::Both;
    NextItem->gameObject()->SetActive(shown);
    if (PrevItem) PrevItem->gameObject()->SetActive(shown);
}

float UICarousel::Step() const {
    // 5 pages give 0.25; the floor of 1 avoids dividing by zero with a single page.
    return 1.0f / static_cast<float>(std::max(PageCount() - 1, 1));
}

// Swipe types glide toward the target as they settle; the others have no settling and jump there.
void UICarousel::MoveTarget(float target) {
    target_eval = target;
    if (!Swipes()) current_eval = target;
    needToCallSelectedEvent = true;
}

void UICarousel::StepNext() {
    if (UICarouselItems.empty()) return;  // nothing to step to
    // With 5 pages, 0.75 steps to 1 and the step after that wraps to 0. The margin below 1 absorbs
    // rounding from repeated additions.
    MoveTarget(std::abs(target_eval) > 0.95f ? 0.0f : target_eval + Step());
}

void UICarousel::StepPrev() {
    if (UICarouselItems.empty()) return;
    MoveTarget(std::abs(target_eval) < 0.05f ? 1.0f : target_eval - Step());
}

void UICarousel::InitItems() {
    UICarouselItems.clear();
    for (UICarouselItem* item : gameObject()->GetComponentsInChildren<UICarouselItem>(false)) {
        if (!item->gameObject()->activeInHierarchy()) continue;
        UICarouselItems.emplace_back(item);
        item->transform()->set_localScale({0.0f, 0.0f, 0.0f});  // items grow in
        if (engine::Transform* moved = Moved(item)) moved->set_localScale({0.0f, 0.0f, 0.0f});
    }
    // -1 matches neither state, so the first UpdateItems reports the state of each item it lays
    // out.
    shownActive_.assign(UICarouselItems.size(), -1);
    // With no items the strip is empty: nothing to lay out, select or press.
    startYPos = UICarouselItems.empty() ? 0.0f : Moved(UICarouselItems.front().Get())->localPosition().y;
    const int n = PageCount();
    summary_distance = StepBetweenItems * static_cast<float>(std::max(n - 1, 0));
    Steps.clear();
    for (int i = 0; i < n; ++i) {
        // A lone item sits at 0, which also avoids 0 / 0; 5 items give 0, 0.25, 0.5, 0.75 and 1.
        Steps.push_back(n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1));
    }
    needToCallSelectedEvent = true;
    PanelInited.Invoke(this);
    if (NextItem) NextItem->set_interactable(n >= 2);
    if (PrevItem) PrevItem->set_interactable(n >= 2);
}

void UICarousel::ReInitPanel(int index) {
    needToCallPressedEvent = false;
    quickSwipe = false;
    StopAllCoroutines();
    InitItems();
    if (UICarouselItems.empty()) {
        MoveTarget(0.0f);
        return;
    }
    // Index 2 of 5 pages gives 0.5; an index out of range goes to the nearer end.
    MoveTarget(std::clamp(static_cast<float>(index) / static_cast<float>(std::max(PageCount() - 1, 1)), 0.0f, 1.0f));
}

void UICarousel::Update() {
    if (AllowProcess && Swipes()) {
        if (!Locked) ProcessInput();
        Settle();
    }
    UpdateItems();
}

void UICarousel::ProcessInput() {
    if (p_down) {
        p_down = false;
        prevPos = pointer_;
        quickSwipe = false;
        delta = 0.0f;
        StopAllCoroutines();
    }
    if (pressed) {
        // Negated so that a leftward move is positive and leads to the next item: from x 300 to
        // 260 gives 40.
        delta = -(pointer_.x - prevPos.x);
        prevPos = pointer_;
        current_eval = std::clamp(current_eval, MinEval, MaxEval);
        if (std::abs(delta) > dragTreshold) {
            drag = true;
            if (CurrentCanvasGroup) CurrentCanvasGroup->set_blocksRaycasts(false);
        }
    }
    if (p_up) {
        p_up = false;
        // Judged by the last movement read while pressed, not by the whole drag; a press and
        // release within one frame leave 0.
        if (std::abs(delta) > quickSwipeTreshold) {
            if (delta > 0.0f) {
                StepNext();
            } else {
                StepPrev();
            }
        }
        if (CurrentCanvasGroup) CurrentCanvasGroup->set_blocksRaycasts(true);
        drag = false;
    }
}

void UICarousel::Settle() {
    if (pressed || Steps.empty()) return;
    float nearest = Steps.front();
    for (float step : Steps) {
        if (std::abs(step - target_eval) < std::abs(nearest - target_eval)) nearest = step;
    }
    // Putting the target on an exact step drops rounding drift. The strip then closes the share
    // SettleBlend of the gap per frame, whatever the frame time.
    target_eval = nearest;
    current_eval = std::clamp(engine::Mathf::LerpUnclamped(current_eval, nearest, SettleBlend), MinEval, MaxEval);
}

void UICarousel::UpdateItems() {
    // Only the item the strip is heading for is reported: a glide across several items would otherwise
    // spend the armed event on an item it merely passes and never report the one it stops on.
    std::size_t heading = 0;
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        if (std::abs(Steps[i] - target_eval) < std::abs(Steps[heading] - target_eval)) heading = i;
    }
    for (std::size_t i = 0; i < UICarouselItems.size(); ++i) {
        UICarouselItem* item = UICarouselItems[i].Get();
        engine::Transform* moved = Moved(item);
        if (moved == nullptr) continue;  // an item went: the others still follow the strip
        // With 5 items 100 apart the strip is 400 long; at 0.5, item 2 sits at 0 and item 3 at
        // 100.
        const engine::Vector3 position{StepBetweenItems * static_cast<float>(i) - summary_distance * current_eval,
                                       startYPos, 0.0f};
        moved->set_localPosition(position);
        const float d =
            engine::VectorMath::Distance(engine::Vector2(position.x, position.y), engine::Vector2(0.0f, startYPos));
        const float k = engine::Mathf::Clamp01(1.0f - d * MagnitudeFactor);
        const float target = ScaleFactorInactive + (ScaleFactorActive - ScaleFactorInactive) * k;
        // Blending from the present scale makes items grow from the zero set in InitItems.
        const float scale = engine::Mathf::Lerp(moved->localScale().x, target, ScaleLerpSmooth);
        moved->set_localScale({scale, scale, scale});
        // InitItems zeroed this transform as well; it returns to full size because the other one
        // carries the scaling.
        if (item->transform() != moved) item->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        item->SetAlpha(std::clamp(k * ChildAlphaCoef, 0.2f, 1.0f));
        const bool active = d < ActiveDistance && !item->Locked;
        // The fade runs over a fifth of a second: start it when the state changes, not every frame.
        if (shownActive_[i] != static_cast<int>(active)) {
            shownActive_[i] = static_cast<int>(active);
            item->SetInteractable(active);
        }
        if (active && needToCallSelectedEvent && i == heading && static_cast<int>(i) != latest_selected) {
            // Disarmed before the call, so a handler that moves the strip can arm it again.
            // latest_selected outlives InitItems, so settling on the same index after a rebuild
            // raises nothing.
            needToCallSelectedEvent = false;
            latest_selected = static_cast<int>(i);
            ItemSelected_.Invoke(latest_selected);
        }
    }
}

UICarouselItem* UICarousel::LatestItem() const {
    // The stored index can outlast a rebuild that finds fewer items.
    if (latest_selected < 0 || latest_selected >= PageCount()) return nullptr;
    return UICarouselItems[static_cast<std::size_t>(latest_selected)].Get();
}

void UICarousel::OnPointerDown(engine::PointerEventData& e) {
    pointer_ = {e.position.x, e.position.y, 0.0f};
    p_down = true;
    pressed = true;
    needToCallSelectedEvent = true;
    UICarouselItem* item = LatestItem();
    engine::Transform* moved = Moved(item);
    // A null item makes Moved return null, so this test also covers the OnPress call below.
    if (moved == nullptr || engine::Screen::width() <= 0) return;
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(moved->position());
    // On a screen 1080 wide, 108 pixels away is 10 percent.
    const float percent =
        engine::VectorMath::Distance(at, e.position) / static_cast<float>(engine::Screen::width()) * 100.0f;
    if (percent < PressScreenPercent) {
        needToCallPressedEvent = true;
        item->OnPress();
    }
}

void UICarousel::OnDrag(engine::PointerEventData& e) {
    pointer_ = {e.position.x, e.position.y, 0.0f};
    // A drag event cancels the press begun on pointer down.
    needToCallPressedEvent = false;
    if (UICarouselItem* item = LatestItem()) item->OnRelease();
    needToCallSelectedEvent = true;
}

void UICarousel::OnPointerUp(engine::PointerEventData& e) {
    pointer_ = {e.position.x, e.position.y, 0.0f};
    p_up = true;
    pressed = false;
    needToCallSelectedEvent = true;
    // Read before ItemPressed runs, so OnRelease goes to the same item even if a handler changes
    // the selection.
    UICarouselItem* item = LatestItem();
    if (needToCallPressedEvent) {
        needToCallPressedEvent = false;
        if (item != nullptr) ItemPressed.Invoke(latest_selected);
    }
    if (item != nullptr) item->OnRelease();
}

}  // namespace mx
