#pragma once

#include <string>

#include "src/frame/popups/ChangeNameInfoCallbackProvider.h"

namespace mx {

// The social screens the frame opens: the login popup, the nickname popup and the link-accounts popup
// of the first rider setup, and the signed-in Facebook name. Registered in the service container by the
// social code.
class ISocialScreens {
public:
    virtual ~ISocialScreens() = default;
    // The template popup LoginToFacebook, without options, not kept.
    virtual void ShowLoginToFacebook() = 0;
    // The nickname popup (PopupType Nickname), not kept.
    virtual void ShowNickname(const ChangeNameInfoCallbackProvider& options) = 0;
    // The link-accounts popup of the rider setup (PopupType LinkSocialAccountsStartSetup), not kept.
    virtual void ShowLinkSocialAccountsStartSetup() = 0;
    virtual void CloseLinkSocialAccountsStartSetup() = 0;
    // The Facebook user's display name; empty while not signed in.
    virtual std::string FacebookUserName() const = 0;
};

}  // namespace mx
