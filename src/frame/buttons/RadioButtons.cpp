/*
 * Awake locks the toggle that is on and subscribes to every toggle of the group; a change then
 * unlocks them all before it locks the changed one, if that went on.
 */
#include "src/frame/buttons/RadioButtons.h"

#include "engine/core/Delegate.h"

namespace mx {

int RadioButtons::GetActive() const {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        if (const engine::Toggle* toggle = _toggles[i].Get(); toggle != nullptr && toggle->isOn()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void RadioButtons::Awake() {
    for (const auto& ref : _toggles) {
        engine::Toggle* toggle = ref.Get();
        if (toggle == nullptr) continue;
        // A toggle that starts on has had no change handled here yet, so it is locked directly.
        if (toggle->isOn()) toggle->set_interactable(false);
        engine::Ref<engine::Toggle> changed(toggle);
        toggle->onValueChanged.Add(engine::Delegate<void(bool)>::Lambda(this, [this, changed](bool on) {
            for (const auto& other : _toggles) {
                if (engine::Toggle* t = other.Get()) t->set_interactable(true);
            }
            if (engine::Toggle* t = changed.Get()) t->set_interactable(!on);
        }));
    }
}

}  // namespace mx
