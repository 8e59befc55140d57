#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/account/protocol/NewsArray.h"
#include "src/account/profile/ReturnOrLinkToSocPopupData.h"

namespace mx {

// What the profile manager needs of the social screens and the sign-in wrappers. The social side
// registers an implementation in the service container under this type before the profile manager
// starts; until then the stand-in of ProfileInstall holds the place. Main thread only: the wrappers raise
// their events on the main thread (a worker-thread sign-in result is handed over first).
class IProfileSocial {
public:
    virtual ~IProfileSocial() = default;

    // A Facebook sign-in completed while the session was not yet signed in (the access token).
    virtual engine::Event<std::string>& LoggedInToFB() = 0;
    // The player cancelled the Facebook login.
    virtual engine::Event<>& CancelLoginEvent() = 0;
    // An Apple sign-in completed (the identity token as text).
    virtual engine::Event<std::string>& LoggedInToApple() = 0;
    // A Google sign-in completed (the ID token).
    virtual engine::Event<std::string>& LoggedInToGoogle() = 0;

    // The Facebook SDK's current token when forced or when no long-lived token younger than 29 days is
    // stored for the slot; else the stored one. Nothing when neither exists.
    virtual std::optional<std::string> GetAvailableToken(int userN, bool forceSdk) = 0;
    // Starts the download of the Facebook user's profile picture.
    virtual void GetAvatar(const std::string& facebookId) = 0;

    // Opens the awaiting-login popup (Facebook variant).
    virtual void FBAwaitInitiated() = 0;
    // Closes the awaiting-login popup and opens the return-or-link popup.
    virtual void FastShowReturnOrLinkToSoc(const ReturnOrLinkToSocPopupData& data) = 0;
    // Opens the news popup with the list.
    virtual void ShowNews(const NewsArray& news) = 0;
};

}  // namespace mx
