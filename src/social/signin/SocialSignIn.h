#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/account/profile/IProfileSocial.h"

namespace mx {

// The profile manager's view of the social side: the three wrappers hand their provider tokens through
// these events, and the profile's requests (the Facebook token, a profile picture, the wait popup, the
// link-conflict popup, the news) go to the wrappers and popups. One per run, in the service container.
class SocialSignIn : public IProfileSocial {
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

    // The run's one (null when the container holds another kind, as some tests compose).
    static SocialSignIn* Current();

private:
    engine::Event<std::string> _loggedInToFB;
    engine::Event<> _cancelLoginEvent;
    engine::Event<std::string> _loggedInToApple;
    engine::Event<std::string> _loggedInToGoogle;
};

}  // namespace mx
