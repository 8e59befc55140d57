/*
 * Runs the interactive and the silent Google sign-in through one Start method and passes the
 * outcome to TestGoogle through its static fields. The token in secure storage is the lasting
 * record of a sign-in. When an authorization completes, that record is either rewritten from the
 * linked profile or removed along with the SDK's session.
 */
#include "src/social/signin/GoogleInit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/SecureStorage.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/signin/TestGoogle.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

}  // namespace

void GoogleInit::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Results reach the main thread through this component, so it has to live on the same
    // persistent object; the test prevents a second one.
    if (gameObject()->GetComponent<TestGoogle>() == nullptr) gameObject()->AddComponent<TestGoogle>();
    // An id set on this component wins over the one the SDK's configuration already holds.
    _configuration.WebClientId =
        _webClientId.empty() ? engine::GoogleSignIn::Configuration().WebClientId : _webClientId;
    _configuration.RequestIdToken = true;
}

void GoogleInit::OnEnable() {
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this, &GoogleInit::OnAuthorizationComplete);
}

void GoogleInit::OnDisable() {
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this, &GoogleInit::OnAuthorizationComplete);
}

bool GoogleInit::SignInComplete() {
    return engine::storage::SecureStorage::Has(GoogleUserTokenKey);
}

void GoogleInit::SignIn() {
    Start(false);
}

void GoogleInit::OnSignInSilently() {
    Start(true);
}

void GoogleInit::Start(bool silently) {
    // Works on a copy, so _configuration stays as Awake built it, and is handed to the SDK before
    // the default instance is requested.
    engine::GoogleSignInConfiguration configuration = _configuration;
    configuration.UseGameSignIn = false;
    configuration.RequestIdToken = true;
    engine::GoogleSignIn::SetConfiguration(configuration);
    engine::Debug::Log(silently ? "Calling SignIn Silently" : "Calling SignIn");
    engine::IGoogleSignIn& sdk = engine::GoogleSignIn::DefaultInstance();
    std::shared_ptr<engine::GoogleSignInTask> task = silently ? sdk.SignInSilently() : sdk.SignIn();
    // The continuation is a static method, so the worker thread never holds a pointer to this
    // component. Without a task no outcome is reported.
    if (task) task->ContinueWith(&GoogleInit::OnAuthenticationFinished);
}

void GoogleInit::OnAuthenticationFinished(const engine::GoogleSignInTask& task) {
    // Faulted and cancelled tasks leave before Result is read, as only a successful task has a
    // user.
    if (task.IsFaulted()) {
        engine::Debug::Log("IsFaulted");
        if (const auto& error = task.Exception()) {
            engine::Debug::Log("Got Error: " + std::to_string(static_cast<int>(error->Status)) + " " + error->Message);
        } else {
            engine::Debug::Log("Got Unexpected Exception?!?");
        }
        TestGoogle::DoReset();
        return;
    }
    if (task.IsCanceled()) {
        engine::Debug::Log("Canceled");
        TestGoogle::DoReset();
        return;
    }
    const engine::GoogleSignInUser& user = task.Result();
    // The strings must be complete before DoIt signals the main thread, which could otherwise pick
    // up values from an earlier sign-in.
    TestGoogle::GoogleSignInUserID = user.UserId;
    TestGoogle::GoogleSignInUserToken = user.IdToken;
    TestGoogle::GoogleSignGmail = user.Email;
    TestGoogle::DoIt();
}

void GoogleInit::ResetSignIn(bool isCloseAwait) {
    // Raised before the deletion, so a listener that runs at once still gets true from
    // SignInComplete.
    SignInAbort.Invoke();
    if (isCloseAwait) AwaitLoginPopup::Instance()->Close();
    PrefsHelper::DeleteKey(GoogleUserIdKey);
    engine::storage::SecureStorage::Delete(GoogleUserTokenKey);
}

void GoogleInit::OnSignOut() {
    engine::Debug::Log("Calling SignOut");
    engine::GoogleSignIn::DefaultInstance().SignOut();
    // Passing false leaves an open wait popup as it is.
    ResetSignIn(false);
}

void GoogleInit::OnDisconnect() {
    engine::Debug::Log("Calling Disconnect");
    engine::GoogleSignIn::DefaultInstance().Disconnect();
}

void GoogleInit::OnAuthorizationComplete(const AutorizationProcessComplete&) {
    ProfileManager* profile = Profile();
    if (profile == nullptr) return;
    if (profile->IsGoogleLinked()) {
        // The profile's values replace the ones from the local sign-in, so storage follows the
        // linked account.
        PrefsHelper::SetString(GoogleUserIdKey, profile->GsiId().value_or(""));
        engine::storage::SecureStorage::Set(GoogleUserTokenKey, profile->GsiToken().value_or(""));
    } else if (SignInComplete()) {
        // A token without a link is a leftover of a sign-in that was not accepted. Deleting it
        // makes SignInComplete false, so the next completed authorization skips this branch.
        OnSignOut();
        OnDisconnect();
        engine::Debug::Log("LogOut google");
    }
    // Runs in either case; after the sign-out above it can raise SignInAbort a second time, so
    // listeners must tolerate repeats.
    CheckAuthState();
}

void GoogleInit::CheckAuthState() {
    ProfileManager* profile = Profile();
    if (profile == nullptr) return;
    if (!profile->IsAutorizationProcess() && !profile->IsGoogleLinked()) SignInAbort.Invoke();
}

}  // namespace mx
