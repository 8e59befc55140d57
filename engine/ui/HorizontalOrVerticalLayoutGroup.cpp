/*
 * Measures and places children for both rows and columns. CalcAlongAxis combines the children's
 * sizes into totals stored on the group, and SetChildrenAlongAxis reads those totals back to
 * divide the real size, so the calculation must run first for the same axis. Both take child sizes
 * from GetChildSizes, which keeps the totals and the placement consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!control) {
        // With min equal to preferred, interpolating between them leaves an uncontrolled child's
        // size unchanged.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows while their own size stays.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool control = control_[axis];
    bool useScale = useScale_[axis];
    bool expand = forceExpand_[axis];
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.f;
    // True when the axis runs across the arrangement: axis 1 for a row, axis 0 for a column.
    bool alongOther = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (useScale) {
            float s = child->transform()->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOther) {
            // Across the arrangement the largest child decides, so padding is added to each
            // candidate instead of once to a sum.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOther && !children.empty()) {
        // The loop added a spacing per child, one more than there are gaps: 3 children of 50 with
        // spacing 10 reach 180 and end at 170.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool control = control_[axis];
    bool useScale = useScale_[axis];
    bool expand = forceExpand_[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    // A copy, so that reversing it leaves the group's own child order alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](RectTransform* c) { return useScale ? c->transform()->localScale()[axis] : 1.f; };

    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            float scale = scaleOf(child);
            // With 100 free, a child with min 20 and preferred 60 gets 60, or 100 if it is
            // flexible; a min above the free space still wins and overflows.
            float required = Mathf::Clamp(inner, min, flexible > 0.f ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Places the unchanged child inside its cell: a child of 40 in a cell of 100 at
                // alignment 0.5 is moved by 30.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisKeepSize(child, axis, start + offsetInCell * scale, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0.f;
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float surplus = size - totalPreferred;
    if (surplus > 0.f) {
        // With no flexible child to absorb the surplus, the whole block is shifted by the
        // alignment. The stored total includes padding, which is removed to get the content size.
        if (totalFlexible == 0.f)
            pos = GetStartOffset(
                axis, totalPreferred - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (totalFlexible > 0.f)
            itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.f;
    // Tells how far all children grow from min to preferred: totals 100 and 200 in a size of 150
    // give 0.5. Equal totals are skipped to avoid dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float scale = scaleOf(child);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisKeepSize(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, matching how CalcAlongAxis measured the child.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
