/*
 * Turns the answers of the Apple SDK into a stored user id and token, the SignInComplete flag and
 * events for the rest of the game. Initialize has to create the manager first; until then SignIn,
 * Update and CheckAuthState do nothing. A check of the stored id and a fresh login both end in
 * AuthorizeComplete, which tells them apart by whether a credential comes along. Refusals and
 * errors raise SignInAbort instead.
 */
#include "src/social/signin/AppleInit.h"

#include <random>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/SecureStorage.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/Singleton.h"
#include "src/social/login/AwaitLoginPopup.h"
#include "src/social/signin/SignInMail.h"
#include "src/social/signin/SocialSignIn.h"

namespace mx {
namespace {

ProfileManager* Profile() {
    return engine::Object::FindObjectOfType<ProfileManager>();
}

// Id and token go together: without the id the next Initialize has nothing to check, and without
// the token SignIn cannot take its linking shortcut. SignInComplete is left to the caller.
void Forget() {
    PrefsHelper::DeleteKey(AppleInit::AppleUserIdKey);
    engine::storage::SecureStorage::Delete(AppleInit::AppleUserTokenKey);
}

}  // namespace

// Does not write _instance itself; that reference is handed to the singleton helper in Awake.
AppleInit* AppleInit::Instance() {
    if (AppleInit* held = _instance.Get()) return held;
    if (AppleInit* found = engine::Object::FindObjectOfType<AppleInit>()) return found;
    return engine::GameObject::Create("AppleInit")->AddComponent<AppleInit>();
}

std::string AppleInit::NewNonce() {
    // Not the device id: a nonce the service sees once cannot be replayed by whoever learns it.
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string nonce;
    for (int i = 0; i < 32; ++i) {
        // Only the low 8 bits of each draw are used, and each byte gives two digits, high half
        // first: 0xA7 adds "a" and then "7". The 32 rounds therefore yield 64 characters.
        const unsigned byte = source() & 0xFFu;
        nonce += kHex[byte >> 4];
        nonce += kHex[byte & 0xFu];
    }
    return nonce;
}

void AppleInit::Awake() {
    _registered = Singleton<>::AwakeUndestroyableOrDestroyComponent(_instance, this);
}

void AppleInit::OnEnable() {
    EventManager::Instance().AddListener<AutorizationProcessComplete>(this, &AppleInit::OnAuthorizationComplete);
    if (ProfileManager* profile = Profile()) profile->AlreadySignInEvent.Add(this, &AppleInit::CheckAuthState);
}

void AppleInit::OnDisable() {
    EventManager::Instance().RemoveListener<AutorizationProcessComplete>(this, &AppleInit::OnAuthorizationComplete);
    if (ProfileManager* profile = Profile()) profile->AlreadySignInEvent.Remove(this, &AppleInit::CheckAuthState);
}

void AppleInit::OnDestroy() {
    // Only the registered object clears the reference, so destroying a duplicate leaves the kept
    // one reachable.
    if (_instance.Get() == this) _instance.Reset();
}

void AppleInit::Update() {
    if (_appleAuthManager) _appleAuthManager->Update();
}

void AppleInit::Initialize() {
    // A repeated call keeps the manager it has, but sets the revoked callback and queries the
    // stored credential again.
    if (!_appleAuthManager && engine::AppleAuth::IsCurrentPlatformSupported()) {
        _appleAuthManager = engine::AppleAuth::CreateManager();
    }
    if (!_appleAuthManager) return;
    // The callbacks hold a Ref instead of a bare this, and test it before use, since an answer may
    // arrive after the component is gone.
    engine::Ref<AppleInit> self(this);
    _appleAuthManager->SetCredentialsRevokedCallback([self](const std::string& text) {
        engine::Debug::Log("Received revoked callback " + text);
        if (AppleInit* apple = self.Get()) apple->Revoked();
    });
    if (!PrefsHelper::HasKey(AppleUserIdKey)) return;
    const std::string userId = PrefsHelper::GetString(AppleUserIdKey);
    _appleAuthManager->GetCredentialState(
        userId,
        [self, userId](engine::CredentialState state) {
            AppleInit* apple = self.Get();
            if (apple == nullptr) return;
            switch (state) {
                case engine::CredentialState::Revoked:
                case engine::CredentialState::NotFound:
                    SignInAbort.Invoke();
                    Forget();
                    apple->SignInComplete = false;
                    break;
                case engine::CredentialState::Authorized:
                    // The null credential marks this as a confirmed old sign-in: AuthorizeComplete
                    // sets the flag and tells the profile, but stores nothing and posts no mail.
                    apple->AuthorizeComplete(userId, nullptr);
                    break;
                // A transferred credential changes neither the stored data nor the flag.
                case engine::CredentialState::Transferred:
                    break;
            }
        },
        [](const engine::AppleError& error) {
            engine::Debug::LogWarning("Error while trying to get credential state " + std::to_string(error.Code) + " " +
                                      error.LocalizedDescription);
            // A failed query proves nothing about the credential, so the id and token stay stored
            // and the next Initialize can ask again.
            SignInAbort.Invoke();
        });
}

void AppleInit::Revoked() {
    SignInAbort.Invoke();
    Forget();
}

void AppleInit::SignIn() {
    if (!_appleAuthManager) return;
    AwaitLoginPopup::Instance()->AppleAwaitInitiated();
    ProfileManager* profile = Profile();
    const std::optional<std::string> stored = engine::storage::SecureStorage::Get(AppleUserTokenKey);
    // A stored token alone is not enough for the shortcut: SignInComplete starts out false for a
    // new component, so a credential check or a login must have succeeded first. If any of the
    // four conditions fails, a full login follows.
    if (SignInComplete && profile != nullptr && !profile->IsAppleLinked() && stored) {
        profile->AddLinkToApple(*stored, false);
        return;
    }
    engine::AppleAuthLoginArgs args;
    args.Options = engine::LoginOptions::IncludeFullName | engine::LoginOptions::IncludeEmail;
    args.Nonce = NewNonce();
    engine::Ref<AppleInit> self(this);
    _appleAuthManager->LoginWithAppleId(
        args,
        [self](const engine::AppleIDCredential* credential) {
            // A null credential is passed on with an empty user id, which AuthorizeComplete
            // ignores.
            if (AppleInit* apple = self.Get()) apple->AuthorizeComplete(credential ? credential->User : "", credential);
        },
        [](const engine::AppleError& error) {
            engine::Debug::LogWarning("Sign in with Apple failed " + std::to_string(error.Code) + " " +
                                      error.LocalizedDescription);
            SignInAbort.Invoke();
            AwaitLoginPopup::Instance()->Close();
        });
}

void AppleInit::AuthorizeComplete(const std::string& userId, const engine::AppleIDCredential* credential) {
    if (credential == nullptr) {
        if (userId.empty()) return;
        SignInComplete = true;
        if (ProfileManager* profile = Profile()) profile->AlreadySignIn();
        return;
    }
    // The flag, id and token are all in place before LoggedInToApple is raised, so its listeners
    // find the sign-in already recorded.
    SignInComplete = true;
    PrefsHelper::SetString(AppleUserIdKey, credential->User);
    // The SDK delivers the identity token as bytes; the same text is stored and handed to the
    // listeners.
    const std::string token(credential->IdentityToken.begin(), credential->IdentityToken.end());
    engine::storage::SecureStorage::Set(AppleUserTokenKey, token);
    CheckAuthState();
    if (SocialSignIn* social = SocialSignIn::Current()) social->LoggedInToApple().Invoke(token);
    SignInMail::Send(credential->Email, "apple");
}

void AppleInit::CheckAuthState() {
    ProfileManager* profile = Profile();
    // Without a manager or a profile there is no state to judge, so no event is raised.
    if (!_appleAuthManager || profile == nullptr) return;
    if (!profile->IsAutorizationProcess() && !profile->IsAppleLinked()) SignInAbort.Invoke();
}

}  // namespace mx
