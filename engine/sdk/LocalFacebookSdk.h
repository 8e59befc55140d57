#pragma once
// Facebook stand-in: the signed-in identity and token come from SdkSettings.
#include "engine/sdk/FacebookSdk.h"

#include <memory>

namespace engine {

class LocalFacebookSdk : public IFacebookSdk {
public:
    LocalFacebookSdk() = default;
    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void ActivateApp() override { ++activations_; }
    void SetShareDialogMode(ShareDialogMode mode) override { shareMode_ = mode; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> callback) override;
    void API(const std::string& query, HttpMethod method,
             std::function<void(const FacebookGraphResult&)> callback) override;
    void LogOut() override;
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;

    int activations() const { return activations_; }
    ShareDialogMode shareDialogMode() const { return shareMode_; }
    int graphRequests() const { return graphRequests_; }

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::vector<std::string> permissions_;
    int activations_ = 0;
    int graphRequests_ = 0;
    ShareDialogMode shareMode_ = ShareDialogMode::AUTOMATIC;
    // Queued callbacks check this so a replaced SDK never calls back into freed memory.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
