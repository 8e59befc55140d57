#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdfText.h"
#include "src/frame/settings/SliderLevelWrapper.h"
#include "src/frame/settings/SliderSwitchWrapper.h"

namespace mx {

// The older settings panel: it only shows the player's names and the Facebook user name. Its controls
// are driven by their own components.
class SettingsPanel : public engine::MonoBehaviour {
public:
    SettingsPanel() = default;
    SettingsPanel(const SettingsPanel&) = default;

    engine::Ref<SliderLevelWrapper> _qualitySlider;
    engine::Ref<SliderSwitchWrapper> _musicToggle;
    engine::Ref<SliderSwitchWrapper> _soundsToggle;
    engine::Ref<SliderLevelWrapper> _sensitivity;
    engine::Ref<SliderLevelWrapper> _stabilization;
    engine::Ref<SliderSwitchWrapper> LeftRightControlSwitcher;
    engine::Ref<engine::SdfText> _nickname;
    engine::Ref<engine::SdfText> _instaUsername;
    engine::Ref<engine::SdfText> _facebookName;
    engine::Ref<engine::Button> _facebookLogin;
    engine::Ref<engine::Image> _facebookGreenTick;
    engine::Ref<engine::Image> _instaUsernameFieldView;
    bool _listenersAdded = false;

    void OnSettingsOpened();
    // The Instagram field dims while the name is empty or only "@".
    void SetNamesView(const std::string& nickname, const std::string& instaName);
};

}  // namespace mx
