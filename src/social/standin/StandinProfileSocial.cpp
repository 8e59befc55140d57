/*
 * Answers the profile manager's social requests without screens. Token requests read the stored
 * token or the Facebook SDK, while avatar and popup requests are counted, some with their last
 * data kept. A Facebook sign-in runs from SignInFacebook through LogIn and ends in an event, a
 * call to the profile manager or a logged error.
 */
#include "src/social/standin/StandinProfileSocial.h"

#include "engine/core/Debug.h"
#include "engine/sdk/FacebookSdk.h"
#include "src/account/TokenHelper.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx::standin {

// The stored token wins unless forceSdk is set; the SDK's session is the fallback. userN matters
// only for the stored token, and an SDK token with empty text counts as none.
std::optional<std::string> StandinProfileSocial::GetAvailableToken(int userN, bool forceSdk) {
    if (!forceSdk) {
        if (std::optional<std::string> stored = TokenHelper::LLToken(userN)) return stored;
    }
    std::optional<engine::FacebookAccessToken> current = engine::FacebookSdk::Instance().CurrentAccessToken();
    if (!current || current->TokenString.empty()) return std::nullopt;
    return current->TokenString;
}

void StandinProfileSocial::GetAvatar(const std::string&) {
    ++avatarRequests;
}

void StandinProfileSocial::FBAwaitInitiated() {
    ++awaitLoginOpens;
}

void StandinProfileSocial::FastShowReturnOrLinkToSoc(const ReturnOrLinkToSocPopupData& data) {
    ++returnOrLinkShows;
    lastReturnOrLink = data;
    // As the popup does when it shows: the first coins of a new profile are not granted on this path.
    PrefsHelper::DeleteKey(PrefsKeys::NeedAddFirstCoinsAfterLogin);
    engine::Debug::Log("Social stand-in: return-or-link offer");
}

void StandinProfileSocial::ShowNews(const NewsArray& news) {
    ++newsShows;
    lastNews = news;
}

void StandinProfileSocial::SignInFacebook() {
    engine::IFacebookSdk& sdk = engine::FacebookSdk::Instance();
    if (sdk.IsInitialized()) {
        LogIn();
        return;
    }
    // The callback may come after this object is gone, so it holds a weak pointer and then does
    // nothing. The object must be owned by a shared_ptr: otherwise weak_from_this is empty and the
    // login never starts.
    std::weak_ptr<StandinProfileSocial> weak = weak_from_this();
    sdk.Init([weak] {
        if (auto self = weak.lock()) self->LogIn();
    });
}

// Needs an initialized SDK, which SignInFacebook sees to. A session that is already open raises no
// event here.
void StandinProfileSocial::LogIn() {
    engine::IFacebookSdk& sdk = engine::FacebookSdk::Instance();
    if (sdk.IsLoggedIn()) {
        if (ProfileManager* manager = ProfileManager::Instance()) manager->AlreadySignIn();
        return;
    }
    std::weak_ptr<StandinProfileSocial> weak = weak_from_this();
    sdk.LogInWithReadPermissions({"public_profile", "email"}, [weak](const engine::FacebookLoginResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // Cancellation is tested first, so it is not logged as an error. A result without a token,
        // or with an empty one, is only logged: neither event is raised, so a listener waiting for
        // one hears nothing.
        if (result.Cancelled) {
            self->_cancelLoginEvent.Invoke();
        } else if (result.AccessToken && !result.AccessToken->TokenString.empty()) {
            self->_loggedInToFB.Invoke(result.AccessToken->TokenString);
        } else {
            engine::Debug::LogError("Social stand-in: Facebook login failed: " + result.Error);
        }
    });
}

}  // namespace mx::standin
