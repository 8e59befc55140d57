#pragma once
// Crossfades the highlight between selector images (the trick shop's): the current one fades in and
// every other fades out over `transitionSpeed` seconds.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace mx {

class TrickSelectorHighlightHelper : public engine::MonoBehaviour {
public:
    TrickSelectorHighlightHelper() = default;
    TrickSelectorHighlightHelper(const TrickSelectorHighlightHelper&) = default;

    // Every image named "Selector" below it (inactive ones too), all made clear.
    void ForceInit();
    void SetAsCurrent(engine::Image* selector);
    // With more than two selectors, the second one becomes current.
    void ForceCurrentSelector();

    void Update() override;

    std::vector<engine::Ref<engine::Image>> AllSelectors;
    engine::Ref<engine::Image> currentSelector;
    float transitionSpeed = 0.3f;  // seconds of a full fade
};

}  // namespace mx
