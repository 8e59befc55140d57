/*
 * Tracks the toggles that register with it and turns the others off when one comes on. Control
 * passes back and forth: a toggle's setter calls NotifyToggleOn, which calls the setters of the
 * others, and a toggle already in the wanted state returns at once, which ends the exchange.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

// The loops that switch toggles walk this copy, because a toggle's event may register or
// unregister others and so change toggles_ during the walk.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (const Ref<Toggle>& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle is gone are dropped in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return r.Get() == nullptr || r.Get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    for (Toggle* t : Live()) {
        if (t == on) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Live())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // With switching off forbidden, the last toggle would put itself back on in its setter, so the
    // rule is lifted for the loop.
    allowSwitchOff_ = true;
    for (Toggle* t : Live()) {
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) {
        live.front()->set_isOn(true);
        // The setter skips the group when either side is inactive, so the others are told here as
        // well.
        NotifyToggleOn(live.front());
    }
    // More than one on (added while off-group): keep the first.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine
