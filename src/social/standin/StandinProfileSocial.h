#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/account/protocol/NewsArray.h"
#include "src/account/profile/IProfileSocial.h"

namespace mx::standin {

// The social screens and sign-in wrappers until they exist. The sign-in events are raised by
// SignInFacebook (through the engine's Facebook SDK, so its settings decide who signs in) or by a test
// directly; the popups are only counted, with the last return-or-link options kept so a test can press
// their buttons.
class StandinProfileSocial : public IProfileSocial, public std::enable_shared_from_this<StandinProfileSocial> {
public:
    engine::Event<std::string>& LoggedInToFB() override { return _loggedInToFB; }
    engine::Event<>& CancelLoginEvent() override { return _cancelLoginEvent; }
    engine::Event<std::string>& LoggedInToApple() override { return _loggedInToApple; }
    engine::Event<std::string>& LoggedInToGoogle() override { return _loggedInToGoogle; }

    std::optional<std::string> GetAvailableToken(int userN, bool forceSdk) override;
    void GetAvatar(const std::string& facebookId) override;
    void FBAwaitInitiated() override;
    void FastShowReturnOrLinkToSoc(const ReturnOrLinkToSocPopupData& data) override;
    void ShowNews(const NewsArray& news) override;

    // A Facebook sign-in as the wrapper makes it: the SDK is initialized when needed; a session already
    // signed in calls AlreadySignIn of the profile manager; a completed login raises LoggedInToFB with
    // the token, a cancelled one CancelLoginEvent.
    void SignInFacebook();

    int avatarRequests = 0;
    int awaitLoginOpens = 0;
    int returnOrLinkShows = 0;
    int newsShows = 0;
    std::optional<ReturnOrLinkToSocPopupData> lastReturnOrLink;
    std::optional<NewsArray> lastNews;

private:
    void LogIn();

    engine::Event<std::string> _loggedInToFB;
    engine::Event<> _cancelLoginEvent;
    engine::Event<std::string> _loggedInToApple;
    engine::Event<std::string> _loggedInToGoogle;
};

}  // namespace mx::standin
