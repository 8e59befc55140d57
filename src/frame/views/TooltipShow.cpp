/*
 * Switches between two tooltip objects by the control-side setting, listening for changes between
 * enable and disable.
 */
#include "src/frame/views/TooltipShow.h"

#include "src/frame/GameSettingsController.h"
#include "src/frame/settings/SettingsControlTab.h"

namespace mx {

void TooltipShow::OnEnable() {
    listener_ =
        SettingsControlTab::OnSwitcherChanged.Add(engine::Delegate<void()>::Lambda(this, [this] { ApplySide(); }));
    // The setting may have changed while nothing was listening, so the side is applied at once.
    ApplySide();
}

void TooltipShow::OnDisable() {
    if (listener_) SettingsControlTab::OnSwitcherChanged.Remove(listener_);
    // Clearing the handle keeps a second disable from removing it again.
    listener_ = {};
}

void TooltipShow::ApplySide() {
    const bool right = GameSettingsController::IsAccelOnRightSide();
    if (engine::GameObject* side = Right.Get()) side->SetActive(right);
    if (engine::GameObject* side = Left.Get()) side->SetActive(!right);
}

}  // namespace mx
