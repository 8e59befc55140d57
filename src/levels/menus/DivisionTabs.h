#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace mx {

// A tab switcher: toggle i shows panel i while it is on. At start each panel takes its toggle's state
// and the toggle's value listeners are replaced by the one that shows or hides that panel.
class DivisionTabs : public engine::MonoBehaviour {
public:
    DivisionTabs() = default;
    DivisionTabs(const DivisionTabs&) = default;

    std::vector<engine::Ref<engine::Toggle>> TabsToggles;
    std::vector<engine::Ref<engine::GameObject>> Panels;

    void Start() override { InitializeToggles(); }
    // A toggle without a panel (or a missing one) is left alone and reported: a scene fault, no crash.
    void InitializeToggles();
};

}  // namespace mx
