/*
 * Forwards the profile code's social requests to the Facebook component and the popups, keeping no
 * state of its own here. Current gives the sign-in classes access to the events they raise.
 */
#include "src/social/signin/SocialSignIn.h"

#include "src/frame/AllServices.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/login/ReturnOrLinkToSoc.h"
#include "src/social/signin/FBInit.h"
#include "src/social/topbar/NewsPopupView.h"

namespace mx {

SocialSignIn* SocialSignIn::Current() {
    // The cast gives null when the registered service is of another type, so callers test the
    // result before raising events.
    return dynamic_cast<SocialSignIn*>(AllServices::Container().Single<IProfileSocial>());
}

std::optional<std::string> SocialSignIn::GetAvailableToken(int userN, bool forceSdk) {
    return FBInit::AvailableToken(userN, forceSdk);
}

void SocialSignIn::GetAvatar(const std::string& facebookId) {
    if (FBInit* fb = FBInit::Instance()) fb->GetAvatar(facebookId);
}

void SocialSignIn::FBAwaitInitiated() {
    AwaitLoginPopup::Instance()->FBAwaitInitiated();
}

void SocialSignIn::FastShowReturnOrLinkToSoc(const ReturnOrLinkToSocPopupData& data) {
    ReturnOrLinkToSoc::FastShow(data);
}

void SocialSignIn::ShowNews(const NewsArray& news) {
    NewsPopupView::ShowNews(news);
}

}  // namespace mx
