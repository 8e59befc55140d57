#pragma once
// Sign in with Apple as the game sees it: a manager created where the platform
// supports it, pumped once per frame with Update(); its callbacks run inside Update.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
enum class LoginOptions { None = 0, IncludeFullName = 1, IncludeEmail = 2 };
enum class AuthorizationErrorCode {
    Canceled = 1001,
    Failed = 1004,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Unknown = 1000
};

inline LoginOptions operator|(LoginOptions a, LoginOptions b) {
    return static_cast<LoginOptions>(static_cast<int>(a) | static_cast<int>(b));
}

struct AppleError {
    int Code = 0;
    std::string Domain = "com.apple.AuthenticationServices.AuthorizationError";
    std::string LocalizedDescription;
    AuthorizationErrorCode GetAuthorizationErrorCode() const { return static_cast<AuthorizationErrorCode>(Code); }
};

struct AppleIDCredential {
    std::string User;
    std::vector<uint8_t> IdentityToken;  // UTF-8 bytes of the token
    std::vector<uint8_t> AuthorizationCode;
    std::optional<std::string> Email;  // only on the first sign-in, as the real service does
    std::optional<std::string> FullName;
    std::string State;
};

struct AppleAuthLoginArgs {
    LoginOptions Options = LoginOptions::None;
    std::string Nonce;
    std::string State;
};

class IAppleAuthManager {
public:
    virtual ~IAppleAuthManager() = default;
    virtual void Update() = 0;
    virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                                    std::function<void(const AppleError&)> error) = 0;
    // success receives null when the service answered with a non-Apple-ID credential.
    virtual void LoginWithAppleId(const AppleAuthLoginArgs& args, std::function<void(const AppleIDCredential*)> success,
                                  std::function<void(const AppleError&)> error) = 0;
};

class AppleAuth {
public:
    static bool IsCurrentPlatformSupported();
    // The local stand-in manager (or the factory's, when one is set).
    static std::unique_ptr<IAppleAuthManager> CreateManager();
    static void SetFactory(std::function<std::unique_ptr<IAppleAuthManager>()> factory);
};

}  // namespace engine
