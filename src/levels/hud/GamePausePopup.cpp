/*
 * Connects the pause popup's widgets to the camera modes, the level and the settings popup.
 * OnEnable adds the listeners and OnDisable takes them off again, so the two must cover the same
 * widgets. Both camera switches lead to one handler, and both Show and Close turn the race
 * interface on.
 */
#include "src/levels/hud/GamePausePopup.h"

#include "engine/core/Debug.h"
#include "src/frame/Singleton.h"
#include "src/frame/settings/SettingsPopupView.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupType.h"
#include "src/levels/LevelManager.h"
#include "src/levels/hud/ICameraModes.h"
#include "src/race/start/GUIShowHide.h"

namespace mx {

void GamePausePopup::OnEnable() {
    // Without camera modes only the two switches stay unconnected; the buttons below are wired all
    // the same.
    if (ICameraModes::Current() == nullptr) {
        engine::Debug::Log("CameraModsController is Null");
    } else {
        for (auto* toggle : {_cameraModesSwitcher.Get(), _closeFarSwitcher.Get()}) {
            if (toggle != nullptr) toggle->onValueChanged.Add(this, &GamePausePopup::OnCameraSwitchChanged);
        }
        // A separate loop, so that both switches are already subscribed when the first is
        // initialised and a change raised by ForceInit reaches the handler.
        for (auto* toggle : {_cameraModesSwitcher.Get(), _closeFarSwitcher.Get()}) {
            if (toggle != nullptr) toggle->ForceInit();
        }
    }
    if (engine::Button* b = _mainMenuButton.Get()) b->onClick.Add(this, &GamePausePopup::OnMainMenu);
    if (engine::Button* b = _settingsButton.Get()) b->onClick.Add(this, &GamePausePopup::OnSettings);
    for (auto& ref : _closeButtons) {
        if (engine::Button* b = ref.Get()) b->onClick.Add(this, &GamePausePopup::OnCloseClicked);
    }
}

void GamePausePopup::OnDisable() {
    // Each enable starts from no listeners of its own.
    for (auto* toggle : {_cameraModesSwitcher.Get(), _closeFarSwitcher.Get()}) {
        // RemoveAll also drops listeners that other code added to these widgets, so such code has
        // to subscribe again after a disable.
        if (toggle != nullptr) toggle->onValueChanged.RemoveAll();
    }
    if (engine::Button* b = _mainMenuButton.Get()) b->onClick.RemoveAll();
    if (engine::Button* b = _settingsButton.Get()) b->onClick.RemoveAll();
    for (auto& ref : _closeButtons) {
        if (engine::Button* b = ref.Get()) b->onClick.RemoveAll();
    }
}

// The argument is ignored because it does not tell which switch moved. Both are read for their
// current state and handed over before the single ChangeMode call: with the FMX switch on and the
// far switch off, the result is FMX close, mode 2.
void GamePausePopup::OnCameraSwitchChanged(bool) {
    ICameraModes* modes = ICameraModes::Current();
    if (modes == nullptr) return;
    if (SliderSwitchWrapper* fmx = _cameraModesSwitcher.Get()) modes->set_CameraModesSwitcher(fmx->isOn());
    if (SliderSwitchWrapper* far = _closeFarSwitcher.Get()) modes->set_CloseFarSwitcher(far->isOn());
    modes->ChangeMode(false);
}

void GamePausePopup::OnMainMenu() {
    LevelManager* level = LevelManager::Instance();
    // The button does nothing in a disabled level or without a level manager.
    if (level != nullptr && !level->isDisabled) level->LoadMenuScene();
}

void GamePausePopup::OnSettings() {
    auto* popups = Singleton<PopupController>::Instance();
    popups->ShowPopup(PopupInfo<SettingsPopupView>(popups->GetPopupByType(PopupType::Settings), false));
}

void GamePausePopup::ShowRaceInterface() {
    if (GUIShowHide* gui = GUIShowHide::Instance()) gui->SetUserGuiActive(true);
}

void GamePausePopup::Show() {
    ShowRaceInterface();
}

void GamePausePopup::Close() {
    BasePopup::Close();
    ShowRaceInterface();
}

}  // namespace mx
