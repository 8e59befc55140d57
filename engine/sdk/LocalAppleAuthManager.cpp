#include "engine/sdk/LocalAppleAuthManager.h"

#include "engine/sdk/SdkSettings.h"

namespace engine {
namespace {
std::mutex g_factoryMutex;
std::function<std::unique_ptr<IAppleAuthManager>()> g_factory;
}  // namespace

bool AppleAuth::IsCurrentPlatformSupported() {
    return SdkSettings::Current().apple.supported;
}

std::unique_ptr<IAppleAuthManager> AppleAuth::CreateManager() {
    std::lock_guard lock(g_factoryMutex);
    if (g_factory) return g_factory();
    return std::make_unique<LocalAppleAuthManager>();
}

void AppleAuth::SetFactory(std::function<std::unique_ptr<IAppleAuthManager>()> factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

void LocalAppleAuthManager::Queue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

int LocalAppleAuthManager::pendingCallbacks() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
}

void LocalAppleAuthManager::Update() {
    std::deque<std::function<void()>> run;
    {
        std::lock_guard lock(mutex_);
        run.swap(queue_);
    }
    for (auto& fn : run) fn();
}

void LocalAppleAuthManager::SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) {
    revoked_ = std::move(callback);
}

void LocalAppleAuthManager::SimulateRevoke(const std::string& reason) {
    Queue([this, reason] {
        if (revoked_) revoked_(reason);
    });
}

void LocalAppleAuthManager::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                                               std::function<void(const AppleError&)> error) {
    const SdkSettings s = SdkSettings::Current();
    Queue([s, userId, success = std::move(success), error = std::move(error)] {
        const std::string& st = s.apple.credentialState;
        if (st == "Error") {
            AppleError e;
            e.Code = 1000;
            e.LocalizedDescription = "The credential state could not be read";
            if (error) error(e);
            return;
        }
        CredentialState state = CredentialState::NotFound;
        if (userId == s.apple.userId && !userId.empty()) {
            if (st == "Authorized")
                state = CredentialState::Authorized;
            else if (st == "Revoked")
                state = CredentialState::Revoked;
            else if (st == "Transferred")
                state = CredentialState::Transferred;
        }
        if (success) success(state);
    });
}

void LocalAppleAuthManager::LoginWithAppleId(const AppleAuthLoginArgs& args,
                                             std::function<void(const AppleIDCredential*)> success,
                                             std::function<void(const AppleError&)> error) {
    lastNonce_ = args.Nonce;
    const SdkSettings s = SdkSettings::Current();
    Queue([this, s, args, success = std::move(success), error = std::move(error)] {
        if (s.apple.identityToken.empty() || s.apple.userId.empty()) {
            AppleError e;
            e.Code = s.apple.loginErrorCode;
            e.LocalizedDescription = "The authorization attempt failed";
            if (error) error(e);
            return;
        }
        AppleIDCredential c;
        c.User = s.apple.userId;
        c.IdentityToken.assign(s.apple.identityToken.begin(), s.apple.identityToken.end());
        c.State = args.State;
        const int opts = static_cast<int>(args.Options);
        // Name and e-mail are shared on the first authorization only.
        if (!emailGiven_) {
            if ((opts & static_cast<int>(LoginOptions::IncludeEmail)) && !s.apple.email.empty())
                c.Email = s.apple.email;
            if ((opts & static_cast<int>(LoginOptions::IncludeFullName)) && !s.apple.fullName.empty())
                c.FullName = s.apple.fullName;
            emailGiven_ = true;
        }
        if (success) success(&c);
    });
}

}  // namespace engine
