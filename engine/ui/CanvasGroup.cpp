/*
 * Combines the settings of the groups on an object and its ancestors by walking up the hierarchy.
 * The three static queries share that walk and differ only in how they fold the groups: alpha
 * multiplies, the two flags are and-ed. With no enabled group the result is 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace engine {

void CanvasGroup::set_alpha(float a) {
    alpha_ = std::clamp(a, 0.f, 1.f);
}

namespace {
// Whether a component type is a group, remembered per type: selectables and graphics ask every frame up
// their whole hierarchy, and a failed cast walks the class tree comparing names.
bool IsGroupType(Component* c) {
    // The answer depends only on the dynamic type, so the cast runs once per type and later
    // components of that type need just a lookup.
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    auto found = known.find(type);
    if (found != known.end()) return found->second;
    return known.emplace(type, dynamic_cast<CanvasGroup*>(c) != nullptr).first->second;
}

template <class F>
void WalkGroups(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        const GameObject* owner = t->gameObject();
        for (int i = 0; i < owner->componentCount(); ++i) {
            Component* c = owner->GetComponentAtIndex(i);
            if (!c || !IsGroupType(c)) continue;
            auto* g = static_cast<CanvasGroup*>(c);
            if (!g->enabled()) continue;
            f(*g);
            // The walk ends only after the whole object is scanned, so other enabled groups beside
            // this one still count.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.f;
    // A group of 0.5 under another of 0.5 yields 0.25.
    WalkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine
