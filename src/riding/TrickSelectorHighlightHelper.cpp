/*
 * Fades image alphas towards a single current selector. ForceInit has to fill the list first,
 * since Update walks only that list; until a current one is set, Update changes nothing.
 */
#include "src/riding/TrickSelectorHighlightHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace mx {

void TrickSelectorHighlightHelper::ForceInit() {
    AllSelectors.clear();
    for (engine::Image* img : GetComponentsInChildren<engine::Image>(true)) {
        if (img->gameObject()->name() != "Selector") continue;
        engine::Color c = img->color();
        c.a = 0.0f;
        img->set_color(c);
        AllSelectors.emplace_back(img);
    }
}

void TrickSelectorHighlightHelper::SetAsCurrent(engine::Image* selector) {
    currentSelector = selector;
}

void TrickSelectorHighlightHelper::ForceCurrentSelector() {
    if (AllSelectors.size() > 2) currentSelector = AllSelectors[1];
}

void TrickSelectorHighlightHelper::Update() {
    const engine::Image* current = currentSelector.Get();
    if (current == nullptr) return;
    // With `transitionSpeed` 0.3 and a 0.03 s frame the step is 0.1, so a full fade takes ten
    // frames; zero or less gives 1, a switch within one frame.
    const float step = transitionSpeed > 0.0f ? engine::Time::deltaTime() / transitionSpeed : 1.0f;
    for (const auto& ref : AllSelectors) {
        engine::Image* img = ref.Get();
        if (img == nullptr) continue;
        engine::Color c = img->color();
        c.a = std::clamp(img == current ? c.a + step : c.a - step, 0.0f, 1.0f);
        img->set_color(c);
    }
}

}  // namespace mx
