/*
 * Moves, scales or fades one rectangle according to a single progress value, 0 for shown and 1 for
 * hidden. Init records the visible position and derives the far ones, so ThisGruop must be set
 * before it. Hide and Show jump to an end pose, while ProcessItem steps the progress toward the
 * target and ApplyProgress turns the result into a pose. Durations, delays and curves are read
 * from the owning group during the motion, not copied.
 */
#include "src/frame/ui/UIAnimatedItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "src/frame/QuorExt.h"
#include "src/frame/ui/UIAnimatedGroup.h"
#include "src/frame/ui/UIAnimationItemOverrides.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx {

namespace {

// MoveFromMixed counts as a move although SlideDirection gives it no side, so Init leaves its far
// positions as they were, zero by default.
bool IsMove(UIMotionType type) {
    return type == UIMotionType::Right || type == UIMotionType::Left || type == UIMotionType::Up ||
           type == UIMotionType::Down || type == UIMotionType::MoveFromMixed;
}

// The side an item slides to, and the screen size it is measured in; nothing for other motions.
bool SlideDirection(UIMotionType type, engine::Vector2& direction, float& screenSize) {
    switch (type) {
        case UIMotionType::Right:
            direction = {1, 0};
            break;
        case UIMotionType::Left:
            direction = {-1, 0};
            break;
        case UIMotionType::Up:
            direction = {0, 1};
            break;
        case UIMotionType::Down:
            direction = {0, -1};
            break;
        default:
            // Both outputs stay untouched here, so a caller must test the result before using
            // them.
            return false;
    }
    const bool vertical = type == UIMotionType::Up || type == UIMotionType::Down;
    screenSize = static_cast<float>(vertical ? engine::Screen::height() : engine::Screen::width());
    return true;
}

template <class T>
std::vector<engine::Ref<T>> Capture(engine::GameObject* go) {
    std::vector<engine::Ref<T>> out;
    for (T* found : go->GetComponentsInChildren<T>(true)) out.emplace_back(found);
    return out;
}

}  // namespace

void UIAnimatedItem::Init(engine::RectTransform* transform, int index) {
    const UIAnimatedGroup* group = ThisGruop;
    const bool vertical =
        group != nullptr && (group->ShowFrom == UIMotionType::Up || group->ShowFrom == UIMotionType::Down);
    to_coef = static_cast<float>(vertical ? engine::Screen::height() : engine::Screen::width());
    OffsetNumber = index;
    ItemTransform = transform;
    // An item without a rectangle stays in the list with nothing to move; its progress still runs,
    // so the panel can finish its motion.
    if (transform == nullptr) return;
    engine::GameObject* go = transform->gameObject();
    Overrides = go->GetComponent<UIAnimationItemOverrides>();
    // Far points and later poses are measured from this position. Calling Init again while the
    // item is displaced would record the displaced place as the visible one.
    VisiblePosition = transform->anchoredPosition();
    AllItemImages = Capture<engine::Image>(go);
    AllItemSdftext = Capture<engine::SdfText>(go);
    AllItemText = Capture<engine::Text>(go);
    if (group == nullptr) return;

    engine::Vector2 direction{0, 0};
    float size = 0.0f;
    if (SlideDirection(group->ShowFrom, direction, size)) {
        // With ShowFrom Right, ShowFromCoef 1 and a screen 1920 pixels wide, an item resting at x
        // = 100 enters from x = 2020.
        ShowFromPosition = VisiblePosition + direction * (group->ShowFromCoef * size);
    }
    if (SlideDirection(group->HideTo, direction, size)) {
        HidedToPosition = VisiblePosition + direction * (group->HideToCoef * size);
    }
}

void UIAnimatedItem::SetScale(float scale) {
    if (engine::RectTransform* rect = ItemTransform.Get()) rect->transform()->set_localScale(engine::Vector3(scale));
}

void UIAnimatedItem::SetAlpha(float alpha) {
    for (const auto& image : AllItemImages) QuorExt::SetAlpha(image.Get(), alpha);
    for (const auto& text : AllItemSdftext) QuorExt::SetAlpha(text.Get(), alpha);
    for (const auto& text : AllItemText) QuorExt::SetAlpha(text.Get(), alpha);
}

void UIAnimatedItem::Hide() {
    if (ThisGruop == nullptr) return;
    const UIMotionType type = ThisGruop->HideTo;
    // A Static group keeps both its pose and its progress.
    if (type == UIMotionType::Static) return;
    if (IsMove(type)) {
        if (engine::RectTransform* rect = ItemTransform.Get()) rect->set_anchoredPosition(HidedToPosition);
    } else if (type == UIMotionType::Scale) {
        SetScale(0.0f);
    } else if (type == UIMotionType::ScaleUp) {
        SetScale(ThisGruop->HideToCoef);
    } else if (type == UIMotionType::Transparency) {
        SetAlpha(0.0f);
    }
    // The jump writes the progress as well, so a following show has the full way from 1 to 0 to
    // run instead of counting as finished.
    CurrentStateEvaledCoef = 1.0f;
}

void UIAnimatedItem::Show() {
    if (ThisGruop == nullptr) return;
    const UIMotionType type = ThisGruop->HideTo;
    if (type == UIMotionType::Static) return;
    if (IsMove(type)) {
        if (engine::RectTransform* rect = ItemTransform.Get()) rect->set_anchoredPosition(VisiblePosition);
    } else if (type == UIMotionType::Scale) {
        SetScale(1.0f);
    } else if (type == UIMotionType::ScaleUp) {
        SetScale(ThisGruop->ShowFromCoef);
    } else if (type == UIMotionType::Transparency) {
        SetAlpha(1.0f);
    }
    CurrentStateEvaledCoef = 0.0f;
}

// A call with a new target only stores it and sets the delay; movement begins on a later call,
// once the delay has passed. Since latest_target starts at -1, the first call with 0 or 1 takes
// that path. Unscaled time keeps the motion independent of the game's time scale.
void UIAnimatedItem::ProcessItem(float target) {
    if (ThisGruop == nullptr) return;
    const float now = engine::Time::unscaledTime();
    if (target != latest_target) {
        // Which delay applies follows the previous target: ShowOffset after a show (target 0), HideOffset
        // otherwise, the very first motion included.
        const float delay = latest_target == 0.0f ? ThisGruop->ShowOffset : ThisGruop->HideOffset;
        latest_target = target;
        TimeToStartProcess = now + delay;
        return;
    }
    if (now < TimeToStartProcess) return;

    const UIChildMotion* panel = ThisGruop->ThisChildMotion();
    const float speed = panel != nullptr ? panel->SpeedCoef : 1.0f;
    const float duration = ThisGruop->ShowDuration;
    if (duration > 0.0f) {
        // A frame of 0.02 seconds with a duration of 0.5 and a speed of 1 gives a step of 0.04,
        // about 25 steps for a full crossing.
        const float step = engine::Time::unscaledDeltaTime() / duration * speed;
        // MoveTowards never overshoots and ends exactly on the target, which the panel's equality
        // test for a finished motion depends on.
        CurrentStateEvaledCoef = engine::Mathf::MoveTowards(CurrentStateEvaledCoef, target, step);
    } else {
        CurrentStateEvaledCoef = target;  // no duration: there at once
    }
    // The panel's state selects the hide or show settings, not the target; without a panel the
    // show settings apply.
    ApplyProgress(panel != nullptr && panel->UIMotionState == mx::UIMotionState::ProcessHide);
}

void UIAnimatedItem::ApplyProgress(bool hiding) {
    const UIAnimatedGroup& group = *ThisGruop;
    // The value is 1 at the hidden end in both directions, so a show reads its curve backwards,
    // from 1 down to 0.
    const float p = CurrentStateEvaledCoef;
    const UIMotionType type = hiding ? group.HideTo : group.ShowFrom;
    const float coef = hiding ? group.HideToCoef : group.ShowFromCoef;
    const float c = (hiding ? group.HideMotionCurve : group.ShowMotionCurve).Evaluate(p);

    if (IsMove(type)) {
        engine::RectTransform* rect = ItemTransform.Get();
        if (rect == nullptr) return;
        const engine::Vector2 away = (hiding ? HidedToPosition : ShowFromPosition) - VisiblePosition;
        const float length = std::sqrt(away.x * away.x + away.y * away.y);
        // An item whose far point is its visible point (a mixed move of an item at the origin) stays.
        const engine::Vector2 unit = length > 0.0f ? away / length : engine::Vector2{0.0f, 0.0f};
        // With a linear curve, p = 0.25, coef 1 and to_coef 1920, the item stands 480 pixels from
        // its visible position; at p = 0 it is back on it.
        rect->set_anchoredPosition(VisiblePosition + unit * (c * coef * to_coef));
    } else if (type == UIMotionType::Scale) {
        // The curve gives the hidden share, so 0 means full size and 1 means scaled away to
        // nothing.
        SetScale(1.0f - c);
    } else if (type == UIMotionType::ScaleUp) {
        // Ends at the group's scale, the pose of the immediate Hide/Show (not the scale times the screen).
        SetScale(engine::Mathf::Lerp(1.0f, coef, c));
    } else if (type == UIMotionType::Transparency) {
        SetAlpha(1.0f - group.ShowMotionCurve.Evaluate(p));
    }
}

}  // namespace mx
