/*
 * Pairs toggles with panels by index, gives each panel its toggle's current state and then wires
 * the toggle. Clearing the listeners first means a repeated call does not stack them.
 */
#include "src/levels/menus/DivisionTabs.h"

#include <string>

#include "engine/core/Debug.h"

namespace mx {

void DivisionTabs::InitializeToggles() {
    for (std::size_t i = 0; i < TabsToggles.size(); ++i) {
        engine::Toggle* toggle = TabsToggles[i].Get();
        engine::GameObject* panel = i < Panels.size() ? Panels[i].Get() : nullptr;
        if (toggle == nullptr || panel == nullptr) {
            engine::Debug::LogError("DivisionTabs: tab " + std::to_string(i) + " has no toggle or no panel");
            continue;
        }
        panel->SetActive(toggle->isOn());
        toggle->onValueChanged.RemoveAllListeners();
        // The listener holds a Ref and resolves it on each change, so a missing panel is skipped.
        engine::Ref<engine::GameObject> shown(panel);
        toggle->onValueChanged.Add(engine::Delegate<void(bool)>::Lambda(this, [shown](bool on) {
            if (engine::GameObject* target = shown.Get()) target->SetActive(on);
        }));
    }
}

}  // namespace mx
