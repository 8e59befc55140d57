#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/sdk/AppleAuth.h"
#include "src/frame/BusEvents.h"
#include "src/social/signin/ISocialInit.h"

namespace mx {

// Sign in with Apple, kept across scene loads where the platform supports it: checks a stored credential
// at set-up, signs in with a fresh random nonce each time (or links the identity token already stored),
// keeps the user id and token, hands the token to the profile manager (LoggedInToApple) and posts the
// e-mail address. SignInAbort turns the link popup's Apple switch off again.
class AppleInit : public engine::MonoBehaviour, public ISocialInit {
public:
    AppleInit() = default;
    AppleInit(const AppleInit&) = default;

    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* AppleUserTokenKey = "AppleUserToken";

    static inline engine::Event<> SignInAbort;
    bool SignInComplete = false;

    // The kept one, else the scene's, else a new scene object carrying one.
    static AppleInit* Instance();

    bool IsInitialize() const override { return _appleAuthManager != nullptr; }
    void SignIn() override;
    // Creates the SDK manager where supported and checks a stored credential (once, at the menu's set-up).
    void Initialize();
    // Raises SignInAbort when no authorization runs and the account has no Apple link.
    void CheckAuthState();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // The SDK manager; none where the platform lacks Sign in with Apple.
    engine::IAppleAuthManager* manager() const { return _appleAuthManager.get(); }

    // A fresh nonce for one login: 32 random bytes as hexadecimal text.
    static std::string NewNonce();

private:
    void AuthorizeComplete(const std::string& userId, const engine::AppleIDCredential* credential);
    void OnAuthorizationComplete(const AutorizationProcessComplete&) { CheckAuthState(); }
    void Revoked();

    std::shared_ptr<engine::IAppleAuthManager> _appleAuthManager;
    bool _registered = false;
    static inline engine::Ref<AppleInit> _instance;
};

}  // namespace mx
