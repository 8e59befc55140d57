#pragma once
// The in-level pause popup: the camera switches, the way back to the menu, the settings and its close
// buttons. Its listeners exist only while it is enabled.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

class GamePausePopup : public BasePopup, public IPopup<> {
public:
    engine::Ref<SliderSwitchWrapper> _cameraModesSwitcher;
    engine::Ref<SliderSwitchWrapper> _closeFarSwitcher;
    engine::Ref<engine::Button> _mainMenuButton;
    engine::Ref<engine::Button> _settingsButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Show() override;
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraSwitchChanged(bool);
    void OnMainMenu();
    void OnSettings();
    void OnCloseClicked() { Close(); }
    static void ShowRaceInterface();
};

}  // namespace mx
