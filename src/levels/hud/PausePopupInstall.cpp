/*
 * Builds the pause popup in code and registers the builder under the template name that
 * PopupDictioary gives for it. Registration stores only a function; the objects are made when that
 * function is called. BuildPopup creates the root with its GamePausePopup and fills the popup's
 * references with the switches and buttons made by the two helpers.
 */
#include "src/levels/hud/PausePopupInstall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/levels/hud/GamePausePopup.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {

namespace {

using engine::RectTransform;

engine::Button* MakeButton(const std::string& name, RectTransform* parent, engine::Vector2 position,
                           const std::string& label) {
    RectTransform* rect = PopupLayout::Box(name, parent, position, {300, 90});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    PopupLayout::Box("Label", rect, {0, 0}, {300, 90})->gameObject()->AddComponent<engine::Text>()->set_text(label);
    return button;
}

// The name serves three purposes: object name, preference key and visible label. Renaming a switch
// for display therefore also changes the key under which the player's choice is kept.
SliderSwitchWrapper* Switch(const std::string& name, RectTransform* parent, engine::Vector2 position) {
    RectTransform* rect = PopupLayout::Box(name, parent, position, {160, 70});
    auto* toggle = rect->gameObject()->AddComponent<SliderSwitchWrapper>();
    toggle->PrefsID = name;  // the camera choice is kept between rides
    PopupLayout::Box("Label", rect, {-260, 0}, {300, 70})->gameObject()->AddComponent<engine::Text>()->set_text(name);
    return toggle;
}

engine::GameObject* BuildPopup(const std::string& name) {
    RectTransform* root = RectTransform::Create(name);
    root->set_sizeDelta({900, 1100});
    root->gameObject()->AddComponent<engine::Image>();
    auto* popup = root->gameObject()->AddComponent<GamePausePopup>();
    popup->_cameraModesSwitcher = Switch("CameraModesSwitcher", root, {150, 250});
    popup->_closeFarSwitcher = Switch("CloseFarSwitcher", root, {150, 120});
    popup->_mainMenuButton = MakeButton("MainMenuButton", root, {0, -100}, "MENU");
    popup->_settingsButton = MakeButton("SettingsButton", root, {0, -230}, "SETTINGS");
    // Both buttons end in GamePausePopup::Close, since each entry of this list gets the same
    // listener; a further way to close the popup only needs another entry.
    popup->_closeButtons = {MakeButton("CloseButton", root, {380, 480}, "X"),
                            MakeButton("ResumeButton", root, {0, -400}, "RESUME")};
    return root->gameObject();
}

}  // namespace

void PausePopupInstall::RegisterTemplate() {
    const std::string name = PopupDictioary::TemplateName(PopupType::PausePopup_Game);
    // A repeated call changes nothing, and a template registered earlier under this name is kept.
    if (engine::Template::Find(name)) return;
    // The name is captured by copy because the builder can run after this function has returned.
    engine::Template::Register(name, [name] { return BuildPopup(name); });
}

}  // namespace mx
