/*
 * Turns the player's answer to the returned-login offer into a state change of OrderActions'
 * StartGameState. The login button runs OnLogin, which starts the sign-in and reports yes; the
 * new-account button runs OnCreate, which reports no. Without an OrderActions instance the popup
 * still closes, but no state changes.
 */
#include "src/social/login/ReturnedLoginToFacebook.h"

#include "src/frame/order/OrderActions.h"
#include "src/social/signin/FBInit.h"

namespace mx {

void ReturnedLoginToFacebook::Show() {
    AnimateShow();
}

void ReturnedLoginToFacebook::Close() {
    AnimatedClose();
}

void ReturnedLoginToFacebook::YesLogin() {
    if (OrderActions* order = OrderActions::Instance()) {
        order->StartGameState.ChangeState(OrderActions::Conditions::ReturnedLoginToFbOfferYes);
    }
    Close();
}

void ReturnedLoginToFacebook::CreateNewAccount() {
    if (OrderActions* order = OrderActions::Instance()) {
        order->StartGameState.ChangeState(OrderActions::Conditions::ReturnedLoginToFbOfferNo);
    }
}

// The yes state is set as soon as SignIn returns, without looking at the outcome of the login.
void ReturnedLoginToFacebook::OnLogin() {
    FBInit::Instance()->SignIn();
    YesLogin();
}

// Closes here because CreateNewAccount changes the state and nothing else, whereas YesLogin closes
// the popup itself.
void ReturnedLoginToFacebook::OnCreate() {
    Close();
    CreateNewAccount();
}

void ReturnedLoginToFacebook::OnEnable() {
    if (engine::Button* login = _logiinButton.Get()) login->onClick.Add(this, &ReturnedLoginToFacebook::OnLogin);
    if (engine::Button* create = _createNewAccountButton.Get()) {
        create->onClick.Add(this, &ReturnedLoginToFacebook::OnCreate);
    }
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &ReturnedLoginToFacebook::Close);
    }
}

void ReturnedLoginToFacebook::OnDisable() {
    if (engine::Button* login = _logiinButton.Get()) login->onClick.RemoveAll();
    if (engine::Button* create = _createNewAccountButton.Get()) create->onClick.RemoveAll();
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &ReturnedLoginToFacebook::Close);
    }
}

}  // namespace mx
