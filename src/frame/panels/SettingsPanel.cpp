/*
 * Copies names into the panel's views and skips views whose reference is not set. The Facebook
 * name is pulled from the social service, while the other two are handed in by the caller.
 */
#include "src/frame/panels/SettingsPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/frame/AllServices.h"
#include "src/frame/QuorExt.h"
#include "src/frame/popups/ISocialScreens.h"

namespace mx {

void SettingsPanel::OnSettingsOpened() {
    const ISocialScreens* social = AllServices::Container().Single<ISocialScreens>();
    const std::string name = social != nullptr ? social->FacebookUserName() : std::string();
    // A missing service and an empty name are treated alike: the views stay as they are.
    if (name.empty()) {
        engine::Debug::Log("NoName");
        return;
    }
    if (engine::SdfText* text = _facebookName.Get()) text->set_text(name);
    if (engine::Image* tick = _facebookGreenTick.Get()) tick->gameObject()->SetActive(true);
    if (engine::Button* login = _facebookLogin.Get()) login->set_enabled(false);
}

void SettingsPanel::SetNamesView(const std::string& nickname, const std::string& instaName) {
    if (engine::SdfText* text = _nickname.Get()) text->set_text(nickname);
    if (engine::SdfText* text = _instaUsername.Get()) text->set_text(instaName);
    if (engine::Image* field = _instaUsernameFieldView.Get()) {
        // The text is written either way; only the field's alpha differs, so "@" gives 0.65 and
        // "@rider" gives 1.
        QuorExt::SetAlpha(field, instaName.empty() || instaName == "@" ? 0.65f : 1.0f);
    }
}

}  // namespace mx
