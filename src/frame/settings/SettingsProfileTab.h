#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdfText.h"
#include "src/frame/BusEvents.h"

namespace mx {

// The settings' profile tab: the nickname and Instagram name (kept up to date while open), the
// Facebook login with its name and tick once signed in, the change-name buttons and the embedded
// social-link popup (`_linkSocialAccountsPopup`, a component that is an ILinkSocialToggles).
class SettingsProfileTab : public engine::MonoBehaviour {
public:
    SettingsProfileTab() = default;
    SettingsProfileTab(const SettingsProfileTab&) = default;

    engine::Ref<engine::SdfText> _nickname;
    engine::Ref<engine::SdfText> _instaUsername;
    engine::Ref<engine::SdfText> _facebookName;
    engine::Ref<engine::Button> _facebookLogin;
    engine::Ref<engine::Image> _facebookGreenTick;
    engine::Ref<engine::Image> _instaUsernameFieldView;
    std::vector<engine::Ref<engine::Button>> _changeNameButtons;
    engine::Ref<engine::MonoBehaviour> _linkSocialAccountsPopup;

    void OnEnable() override;
    void OnDisable() override;

    void UpdatePopupsNamesView();
    void CheckFBName();

private:
    void OnProfileChanged(const ProfileChanged&) { UpdatePopupsNamesView(); }
    void OpenNickname();
    void OpenLogin();
};

}  // namespace mx
