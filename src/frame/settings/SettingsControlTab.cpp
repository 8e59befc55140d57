/*
 * Ties three controls to the stored control settings while the tab is enabled. Enabling loads the
 * stored values and then subscribes; each change is written to the preferences at once, so there
 * is no separate save step. A control that is not set is skipped.
 */
#include "src/frame/settings/SettingsControlTab.h"

#include "src/frame/GameSettingsController.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

void SettingsControlTab::OnEnable() {
    if (SliderLevelWrapper* slider = _sensitivity.Get()) {
        // The value is set before the handler is added, so loading it cannot make this handler
        // write it back.
        slider->SetValue(GameSettingsController::LatestSettedSens());
        slider->OnValueChanged.Add(this, &SettingsControlTab::OnSensitivity);
    }
    if (SliderLevelWrapper* slider = _stabilization.Get()) {
        slider->SetValue(GameSettingsController::LatestSettedStab());
        slider->OnValueChanged.Add(this, &SettingsControlTab::OnStabilization);
    }
    if (SliderSwitchWrapper* side = _leftRightControlSwitcher.Get()) {
        side->set_isOn(GameSettingsController::IsAccelOnRightSide());
        side->onValueChanged.Add(this, &SettingsControlTab::OnSide);
    }
}

// Mirrors OnEnable, so that opening the tab again does not leave a handler subscribed twice.
void SettingsControlTab::OnDisable() {
    if (SliderLevelWrapper* slider = _sensitivity.Get()) {
        slider->OnValueChanged.Remove(this, &SettingsControlTab::OnSensitivity);
    }
    if (SliderLevelWrapper* slider = _stabilization.Get()) {
        slider->OnValueChanged.Remove(this, &SettingsControlTab::OnStabilization);
    }
    if (SliderSwitchWrapper* side = _leftRightControlSwitcher.Get()) {
        side->onValueChanged.Remove(this, &SettingsControlTab::OnSide);
    }
}

void SettingsControlTab::OnSensitivity(int level) {
    PrefsHelper::SetInt(PrefsKeys::SenseValue, level);
}

void SettingsControlTab::OnStabilization(int level) {
    PrefsHelper::SetInt(PrefsKeys::Stabilization, level);
}

void SettingsControlTab::OnSide(bool right) {
    // Stored before the event, so a listener that reads the setting back gets the new side.
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, right ? 1 : 0);
    OnSwitcherChanged.Invoke();
}

}  // namespace mx
