#pragma once
// Sign in with Apple stand-in: identity, token and credential state from SdkSettings.
#include "engine/sdk/AppleAuth.h"

#include <deque>
#include <mutex>

namespace engine {

class LocalAppleAuthManager : public IAppleAuthManager {
public:
    void Update() override;
    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override;
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                            std::function<void(const AppleError&)> error) override;
    void LoginWithAppleId(const AppleAuthLoginArgs& args, std::function<void(const AppleIDCredential*)> success,
                          std::function<void(const AppleError&)> error) override;

    // The service revokes the credential (the player removed the app's access); the
    // revoked callback runs at the next Update. Callable from any thread.
    void SimulateRevoke(const std::string& reason = "Credentials revoked");
    const std::string& lastNonce() const { return lastNonce_; }
    int pendingCallbacks() const;

private:
    void Queue(std::function<void()> fn);
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    std::function<void(const std::string&)> revoked_;
    std::string lastNonce_;
    bool emailGiven_ = false;
};

}  // namespace engine
