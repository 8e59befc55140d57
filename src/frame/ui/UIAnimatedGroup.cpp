/*
 * Passes a panel's show, hide and per-frame calls on to a list of items that share one set of
 * motion settings. Init builds the items from GroupTransforms; with no items those calls do
 * nothing. Items read the settings through a pointer back to their group, so copying and moving
 * both end by linking the items to their new owner.
 */
#include "src/frame/ui/UIAnimatedGroup.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "src/frame/ui/UIChildMotion.h"

namespace mx {

UIAnimatedGroup::UIAnimatedGroup()
    : ShowMotionCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      HideMotionCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

UIAnimatedGroup::UIAnimatedGroup(const UIAnimatedGroup& other) {
    *this = other;
}

UIAnimatedGroup::UIAnimatedGroup(UIAnimatedGroup&& other) noexcept {
    *this = std::move(other);
}

UIAnimatedGroup::~UIAnimatedGroup() = default;

// The fields are copied one by one so that Relink can follow. A new field has to be added here and
// in the move assignment, or copies lose its value.
UIAnimatedGroup& UIAnimatedGroup::operator=(const UIAnimatedGroup& other) {
    if (this == &other) return *this;
    OrderedType = other.OrderedType;
    ShowFrom = other.ShowFrom;
    HideTo = other.HideTo;
    ShowMotionCurve = other.ShowMotionCurve;
    HideMotionCurve = other.HideMotionCurve;
    ShowOffset = other.ShowOffset;
    HideOffset = other.HideOffset;
    ShowDuration = other.ShowDuration;
    HideDuration = other.HideDuration;
    ShowFromCoef = other.ShowFromCoef;
    HideToCoef = other.HideToCoef;
    GroupTransforms = other.GroupTransforms;
    AnimatedItems = other.AnimatedItems;
    _thisChildMotion = other._thisChildMotion;
    Relink();
    return *this;
}

UIAnimatedGroup& UIAnimatedGroup::operator=(UIAnimatedGroup&& other) noexcept {
    if (this == &other) return *this;
    OrderedType = other.OrderedType;
    ShowFrom = other.ShowFrom;
    HideTo = other.HideTo;
    ShowMotionCurve = std::move(other.ShowMotionCurve);
    HideMotionCurve = std::move(other.HideMotionCurve);
    ShowOffset = other.ShowOffset;
    HideOffset = other.HideOffset;
    ShowDuration = other.ShowDuration;
    HideDuration = other.HideDuration;
    ShowFromCoef = other.ShowFromCoef;
    HideToCoef = other.HideToCoef;
    GroupTransforms = std::move(other.GroupTransforms);
    AnimatedItems = std::move(other.AnimatedItems);
    _thisChildMotion = other._thisChildMotion;
    // When a vector of groups grows, the source objects are destroyed after the move; without this
    // step the items would point at freed memory.
    Relink();
    return *this;
}

void UIAnimatedGroup::Relink() {
    for (UIAnimatedItem& item : AnimatedItems) item.ThisGruop = this;
}

void UIAnimatedGroup::Init(UIChildMotion* panel) {
    _thisChildMotion = panel;
    AnimatedItems.clear();
    AnimatedItems.reserve(GroupTransforms.size());
    for (std::size_t i = 0; i < GroupTransforms.size(); ++i) {
        UIAnimatedItem& item = AnimatedItems.emplace_back();
        // The link goes in first because the item's Init reads ShowFrom and HideTo through it.
        item.ThisGruop = this;
        item.Init(GroupTransforms[i].Get(), static_cast<int>(i));
    }
}

void UIAnimatedGroup::HideAll() {
    for (UIAnimatedItem& item : AnimatedItems) item.Hide();
}

void UIAnimatedGroup::ShowAll() {
    for (UIAnimatedItem& item : AnimatedItems) item.Show();
}

void UIAnimatedGroup::ProcessGroup(float target) {
    for (UIAnimatedItem& item : AnimatedItems) item.ProcessItem(target);
}

// Exact comparison works because jumps and steps land on precisely 0 or 1. A group without items
// answers true, so it never holds its panel back.
bool UIAnimatedGroup::AllItemsEvaledCoefIs(float value) const {
    for (const UIAnimatedItem& item : AnimatedItems) {
        if (item.CurrentStateEvaledCoef != value) return false;
    }
    return true;
}

}  // namespace mx
