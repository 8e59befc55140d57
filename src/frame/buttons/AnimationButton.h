#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace mx {

// A row of tab buttons (its active descendant buttons): the chosen tab slides out to its rest position
// plus `offset`, the others slide back, at `speed` units a second. With AdditionalHighlight each tab's
// "HighLight" image shows how far out it is. currentBtn -1 shows no tab chosen.
class AnimationButton : public engine::MonoBehaviour {
public:
    AnimationButton() = default;
    AnimationButton(const AnimationButton&) = default;

    static constexpr const char* HighlightName = "HighLight";

    int currentBtn = -1;
    std::vector<engine::Vector3> PressedOffset;
    std::vector<engine::Vector3> UnPressedOffset;
    std::vector<engine::Ref<engine::Image>> Highlights;  // one per button, null for none
    std::vector<engine::Ref<engine::Button>> buttons;
    int startIndex = -1;  // the tab chosen at each rebuild
    engine::Vector3 offset{0.0f};
    int speed = 10;
    bool AdditionalHighlight = false;

    void ResetIndex() { currentBtn = -1; }
    void ResetDefaultIndex() { startIndex = -1; }
    void SetFirstIndex() { currentBtn = 0; }
    void SetFirstDefaultIndex() { startIndex = 0; }

    void Start() override;
    void Update() override;

private:
    // Collects the tabs again (at start, and when the row's first tab has gone).
    void Rebuild();

    std::vector<engine::Delegate<void()>> clicks_;  // ours on each tab, dropped at a rebuild
};

}  // namespace mx
