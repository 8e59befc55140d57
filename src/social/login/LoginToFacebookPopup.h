#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

// The settings' offer to log in with Facebook: the login button signs in and closes the popup.
class LoginToFacebookPopup : public BasePopup, public IPopup<> {
public:
    LoginToFacebookPopup() = default;
    LoginToFacebookPopup(const LoginToFacebookPopup&) = default;

    engine::Ref<engine::Button> _logiinButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Show() override { AnimateShow(); }
    void Close() override { AnimatedClose(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogin();
};

}  // namespace mx
