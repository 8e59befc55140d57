/*
 * Turns a finished Google sign-in, left in static fields, into stored values, a mail report, a
 * GoogleInit check and the LoggedInToGoogle event. The user id and token are stored before
 * GoogleInit and the listeners run, so both can already read them.
 */
#include "src/social/signin/TestGoogle.h"

#include "engine/storage/SecureStorage.h"
#include "src/frame/PrefsHelper.h"
#include "src/social/signin/GoogleInit.h"
#include "src/social/signin/SignInMail.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx {

void TestGoogle::Update() {
    // The exchange clears the flag as it reads it, so one DoIt gives one run; its acquire makes
    // the strings written before the release store visible here.
    if (doIt.exchange(false, std::memory_order_acquire)) {
        PrefsHelper::SetString(GoogleInit::GoogleUserIdKey, GoogleSignInUserID);
        engine::storage::SecureStorage::Set(GoogleInit::GoogleUserTokenKey, GoogleSignInUserToken);
        SignInMail::Send(GoogleSignGmail.empty() ? std::nullopt : std::optional<std::string>(GoogleSignGmail),
                         "google");
        if (GoogleInit* google = GoogleInit::Instance()) google->CheckAuthState();
        if (SocialSignIn* social = SocialSignIn::Current()) social->LoggedInToGoogle().Invoke(GoogleSignInUserToken);
    }
    // Comes after the sign-in step, so when both flags are up in one frame the result is announced
    // first and then reset.
    if (doReset.exchange(false, std::memory_order_acquire)) {
        if (GoogleInit* google = GoogleInit::Instance()) google->ResetSignIn(true);
    }
}

}  // namespace mx
