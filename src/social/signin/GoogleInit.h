#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/GoogleSignIn.h"
#include "src/frame/BusEvents.h"
#include "src/frame/Singleton.h"
#include "src/social/signin/ISocialInit.h"

namespace mx {

// Google Sign-In, kept across scene loads. The SDK reports on a worker thread, which only stores the
// result and raises a flag; TestGoogle carries it to the main thread, where the token is stored, the
// e-mail posted and the token handed to the profile manager (LoggedInToGoogle). Signed in exactly while
// the secure storage holds "GoogleUserToken".
class GoogleInit : public Singleton<GoogleInit>, public ISocialInit {
public:
    GoogleInit() = default;
    GoogleInit(const GoogleInit&) = default;

    static constexpr const char* GoogleUserIdKey = "GoogleUserId";
    static constexpr const char* GoogleUserTokenKey = "GoogleUserToken";

    // The OAuth web client id handed to the SDK (a setting of the installation).
    std::string _webClientId;

    static inline engine::Event<> SignInAbort;

    bool IsInitialize() const override { return true; }
    void SignIn() override;
    void OnSignInSilently();
    static bool SignInComplete();
    void CheckAuthState();
    // Ends a sign-in: SignInAbort, the wait popup closed when asked, the stored id and token deleted.
    void ResetSignIn(bool isCloseAwait);
    void OnSignOut();
    void OnDisconnect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(bool silently);
    void OnAuthorizationComplete(const AutorizationProcessComplete&);
    // Runs on the SDK's worker thread: writes the result strings, then the flag.
    static void OnAuthenticationFinished(const engine::GoogleSignInTask& task);

    engine::GoogleSignInConfiguration _configuration;
};

}  // namespace mx
