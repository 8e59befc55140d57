/*
 * Starts the Facebook sign-in from the login button and closes without waiting for the result; its
 * button listeners last from OnEnable to OnDisable.
 */
#include "src/social/login/LoginToFacebookPopup.h"

#include "src/social/signin/FBInit.h"

namespace mx {

void LoginToFacebookPopup::OnLogin() {
    FBInit::Instance()->SignIn();
    Close();
}

void LoginToFacebookPopup::OnEnable() {
    if (engine::Button* login = _logiinButton.Get()) login->onClick.Add(this, &LoginToFacebookPopup::OnLogin);
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &LoginToFacebookPopup::Close);
    }
}

void LoginToFacebookPopup::OnDisable() {
    // Clears the login button entirely, while the close buttons lose just this popup's own
    // listener.
    if (engine::Button* login = _logiinButton.Get()) login->onClick.RemoveAll();
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &LoginToFacebookPopup::Close);
    }
}

}  // namespace mx
