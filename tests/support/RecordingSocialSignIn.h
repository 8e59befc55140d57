#pragma once

// The social side as the account suites see it: the real sign-in events (so the wrappers reach the
// profile manager), with the popups and downloads the profile asks for only recorded.
#include <optional>
#include <string>

#include "src/account/protocol/NewsArray.h"
#include "src/account/profile/ReturnOrLinkToSocPopupData.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/social/signin/FBInit.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx::test {

class RecordingSocialSignIn final : public SocialSignIn {
public:
    void GetAvatar(const std::string&) override { ++avatarRequests; }
    void FBAwaitInitiated() override { ++awaitLoginOpens; }
    void FastShowReturnOrLinkToSoc(const ReturnOrLinkToSocPopupData& data) override {
        ++returnOrLinkShows;
        lastReturnOrLink = data;
        // As the popup does when it shows.
        PrefsHelper::DeleteKey(PrefsKeys::NeedAddFirstCoinsAfterLogin);
    }
    void ShowNews(const NewsArray& news) override {
        ++newsShows;
        lastNews = news;
    }

    // The Facebook sign-in of the menu's wrapper.
    void SignInFacebook() { FBInit::Instance()->SignIn(); }

    int avatarRequests = 0;
    int awaitLoginOpens = 0;
    int returnOrLinkShows = 0;
    int newsShows = 0;
    std::optional<ReturnOrLinkToSocPopupData> lastReturnOrLink;
    std::optional<NewsArray> lastNews;
};

}  // namespace mx::test
