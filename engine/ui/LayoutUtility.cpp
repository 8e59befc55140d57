/*
 * Answers how much space an object asks for on an axis by polling its enabled layout components.
 * The three size queries share Read and differ only in the getter they pass; IgnoresLayout tells
 * groups which children to skip.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

template <class F>
float Read(const RectTransform* rect, F&& value, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float best = fallback;
    int bestPriority = INT_MIN;
    for (Component* c : rect->gameObject()->GetComponents<Component>()) {
        auto* le = dynamic_cast<ILayoutElement*>(c);
        if (!le || !c->enabledSelf()) continue;
        float v = value(*le);
        // Skipped before priorities are compared, so a high-priority element without an opinion
        // does not hide a lower one's value.
        if (v < 0.f) continue;
        int p = le->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.f);
    // Preferred size is kept from falling below the minimum: a preferred 50 with a minimum of 80
    // gives 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0.f);
}

// A missing rectangle or object counts as ignored. Otherwise one enabled LayoutElement with the
// flag set is enough, whatever its priority.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return true;
    for (LayoutElement* le : rect->gameObject()->GetComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout()) return true;
    return false;
}

}  // namespace engine
