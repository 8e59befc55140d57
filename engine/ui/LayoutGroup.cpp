/*
 * Gathers the children of a layout group and turns positions and sizes into their rectangles. The
 * horizontal input step has to run first, since it fills the child list for both axes. Axis 0 is
 * width and axis 1 is height throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        RectTransform* rt = c->gameObject()->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Reads the anchor as a cell in rows of three: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 =
// 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, padding of 10 on each side, content of 100 and centre alignment, the
// surplus is 80 and the start is 10 + 40 = 50. Content that is too long makes the surplus negative
// and overflows according to the alignment.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    child->set_anchorMin(Vector2(0.f, 1.f));
    child->set_anchorMax(Vector2(0.f, 1.f));
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    child->set_sizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    // The anchored position refers to the pivot, and y grows upwards. A child 40 high at pos 20
    // with pivot 0.5 gets y = -20 - 20 = -40.
    ap[axis] = axis == 0 ? pos + size * child->pivot().x : -pos - size * (1.f - child->pivot().y);
    child->set_anchoredPosition(ap);
}

// Leaves sizeDelta unwritten; scale only affects the length used to find the pivot.
void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos, float scale) const {
    if (!child) return;
    child->set_anchorMin(Vector2(0.f, 1.f));
    child->set_anchorMax(Vector2(0.f, 1.f));
    float size = child->sizeDelta()[axis] * scale;
    Vector2 ap = child->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * child->pivot().x : -pos - size * (1.f - child->pivot().y);
    child->set_anchoredPosition(ap);
}

}  // namespace engine
