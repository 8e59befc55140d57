#include "engine/sdk/LocalVideoAds.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkSettings.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::unique_ptr<IVideoAds> g_instance;
}  // namespace

IVideoAds& VideoAds::Instance() {
    std::lock_guard lock(g_mutex);
    if (!g_instance) g_instance = std::make_unique<LocalVideoAds>();
    return *g_instance;
}

void VideoAds::SetInstance(std::unique_ptr<IVideoAds> ads) {
    std::lock_guard lock(g_mutex);
    g_instance = std::move(ads);
}

void LocalVideoAds::Initialize(const std::string& gameId, bool testMode) {
    ++initializeCalls_;
    if (initialized_) return;
    const SdkSettings s = SdkSettings::Current();
    if (gameId.empty() || (!s.videoAds.gameId.empty() && gameId != s.videoAds.gameId)) {
        Debug::LogError("Video ads: unknown game id, the service stays uninitialised");
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    initTime_ = Time::unscaledTime();
}

bool LocalVideoAds::IsReady(const std::string& placementId) const {
    if (!initialized_ || showing_) return false;
    const SdkSettings s = SdkSettings::Current();
    auto it = s.videoAds.placements.find(placementId);
    if (it == s.videoAds.placements.end() || it->second == "NotReady") return false;
    return Time::unscaledTime() - initTime_ >= s.videoAds.readyAfterSeconds;
}

void LocalVideoAds::Show(const std::string& placementId, const ShowOptions& options) {
    const SdkSettings s = SdkSettings::Current();
    ShowResult result = ShowResult::Failed;
    if (IsReady(placementId)) {
        const std::string& r = s.videoAds.placements.at(placementId);
        result = r == "Finished" ? ShowResult::Finished : r == "Skipped" ? ShowResult::Skipped : ShowResult::Failed;
        shown_.push_back(placementId);
        showing_ = true;
    }
    MainThreadDispatcher::Enqueue([this, w = std::weak_ptr<int>(life_), result, cb = options.resultCallback] {
        if (w.expired()) return;
        showing_ = false;
        if (cb) cb(result);
    });
}

}  // namespace engine
