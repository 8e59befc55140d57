#pragma once
// The video-advertising service as the game sees it: initialise with the game id,
// ask whether a placement ("rewardedVideo", "video") is ready, show it and get
// Finished, Skipped or Failed back on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
    std::string gamerSid;
};

class IVideoAds {
public:
    virtual ~IVideoAds() = default;
    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, const ShowOptions& options) = 0;
};

class VideoAds {
public:
    static IVideoAds& Instance();
    static void SetInstance(std::unique_ptr<IVideoAds> ads);
};

}  // namespace engine
