#pragma once
// Video-ad stand-in: placements and their results from SdkSettings; placements are
// ready readyAfterSeconds (unscaled) after Initialize; results come next frame.
#include "engine/sdk/VideoAds.h"

#include <map>
#include <vector>

namespace engine {

class LocalVideoAds : public IVideoAds {
public:
    bool isSupported() const override { return true; }
    bool isInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const ShowOptions& options) override;

    const std::vector<std::string>& shown() const { return shown_; }
    bool testMode() const { return testMode_; }
    int initializeCalls() const { return initializeCalls_; }

private:
    bool initialized_ = false;
    bool testMode_ = false;
    bool showing_ = false;
    float initTime_ = 0.0f;
    int initializeCalls_ = 0;
    std::vector<std::string> shown_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
