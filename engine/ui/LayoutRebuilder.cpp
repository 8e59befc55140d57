#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

bool Active(const Component* c) {
    return c->gameObject()->activeInHierarchy() && c->enabledSelf();
}

template <class F>
void PostOrder(Transform* t, F& f) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (Transform* c : std::vector<Transform*>(t->children())) PostOrder(c, f);
    f(t->gameObject());
}

template <class F>
void PreOrder(Transform* t, F& f) {
    if (!t->gameObject()->activeInHierarchy()) return;
    f(t->gameObject());
    for (Transform* c : std::vector<Transform*>(t->children())) PreOrder(c, f);
}

template <class F>
void Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, "UI layout");
    }
}

void Controllers(GameObject* go, bool horizontal) {
    // Self controllers (fitters) first: a group lays its children out in the size they set.
    for (int pass = 0; pass < 2; ++pass)
        for (Component* c : go->GetComponents<Component>()) {
            auto* lc = dynamic_cast<ILayoutController*>(c);
            if (!lc || !Active(c) || lc->isSelfController() != (pass == 0)) continue;
            Guard([&] { horizontal ? lc->SetLayoutHorizontal() : lc->SetLayoutVertical(); });
        }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->transform()) return;
    Transform* t = root->transform();
    for (bool horizontal : {true, false}) {
        auto calc = [&](GameObject* go) {
            for (Component* c : go->GetComponents<Component>())
                if (auto* le = dynamic_cast<ILayoutElement*>(c); le && Active(c))
                    Guard([&] {
                        horizontal ? le->CalculateLayoutInputHorizontal() : le->CalculateLayoutInputVertical();
                    });
        };
        PostOrder(t, calc);
        auto set = [&](GameObject* go) { Controllers(go, horizontal); };
        PreOrder(t, set);
    }
}

}  // namespace engine
