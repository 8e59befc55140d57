#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/settings/SliderLevelWrapper.h"
#include "src/frame/settings/SliderSwitchWrapper.h"

namespace mx {

// The settings' control tab: steering sensitivity, stabilization and the accelerator side. A change of
// the side is stored, then announced through OnSwitcherChanged (the race's control layout follows).
class SettingsControlTab : public engine::MonoBehaviour {
public:
    SettingsControlTab() = default;
    SettingsControlTab(const SettingsControlTab&) = default;

    static inline engine::Event<> OnSwitcherChanged;

    engine::Ref<SliderLevelWrapper> _sensitivity;
    engine::Ref<SliderLevelWrapper> _stabilization;
    engine::Ref<SliderSwitchWrapper> _leftRightControlSwitcher;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSensitivity(int level);
    void OnStabilization(int level);
    void OnSide(bool right);
};

}  // namespace mx
