/*
 * Opens and closes the social popups for callers that do not know their classes. The Show methods
 * share one path: find the PopupController, do nothing if there is none, look the popup up by its
 * PopupType and pass it on in a PopupInfo typed with the popup's class. That class has to match
 * the component which the template for the PopupType adds.
 */
#include "src/social/login/SocialScreens.h"

#include "engine/core/Object.h"
#include "src/frame/ui/PopupController.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/login/LinkSocialAccountsPopup.h"
#include "src/social/login/LoginToFacebookPopup.h"
#include "src/social/login/ReturnedLoginToFacebook.h"
#include "src/social/nickname/ChangeNamePopup.h"
#include "src/social/signin/FBInit.h"

namespace mx {

void SocialScreens::ShowLoginToFacebook() {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<LoginToFacebookPopup>(popups->GetPopupByType(PopupType::LoginToFacebook), false));
}

void SocialScreens::ShowNickname(const ChangeNameInfoCallbackProvider& options) {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    // The options travel with the request and end up in ChangeNamePopup::Show.
    popups->ShowPopup(PopupInfo<ChangeNamePopup>(popups->GetPopupByType(PopupType::Nickname), false), options);
}

void SocialScreens::ShowLinkSocialAccountsStartSetup() {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(
        PopupInfo<LinkSocialAccountsPopup>(popups->GetPopupByType(PopupType::LinkSocialAccountsStartSetup), false));
}

void SocialScreens::CloseLinkSocialAccountsStartSetup() {
    // Closing goes by class and not by PopupType, and LinkSocialAccountsPopup is the class behind
    // both link-accounts types.
    if (PopupController* popups = Singleton<PopupController>::Instance()) popups->ClosePopup<LinkSocialAccountsPopup>();
}

// Returns a copy of the name, or an empty string when no FBInit object is found.
std::string SocialScreens::FacebookUserName() const {
    const FBInit* fb = engine::Object::FindObjectOfType<FBInit>();
    return fb != nullptr ? fb->UserName : std::string();
}

void SocialScreens::ShowReturnedLoginToFacebook() {
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(
        PopupInfo<ReturnedLoginToFacebook>(popups->GetPopupByType(PopupType::ReturnedLoginToFacebook), false));
}

void SocialScreens::CloseAwaitLogin() {
    AwaitLoginPopup::Instance()->Close();
}

}  // namespace mx
