#pragma once

#include "src/frame/popups/ISocialScreens.h"

namespace mx {

// The social screens the frame opens: the Facebook login offer, the change-name popup, the rider setup's
// link-accounts popup, and the signed-in Facebook name; also the start-game order's returned-login offer
// and the close of the wait popup.
class SocialScreens final : public ISocialScreens {
public:
    void ShowLoginToFacebook() override;
    void ShowNickname(const ChangeNameInfoCallbackProvider& options) override;
    void ShowLinkSocialAccountsStartSetup() override;
    void CloseLinkSocialAccountsStartSetup() override;
    std::string FacebookUserName() const override;

    static void ShowReturnedLoginToFacebook();
    static void CloseAwaitLogin();
};

}  // namespace mx
