/*
 * Simulates a video ad service on the engine's clock and SDK settings. After Initialize accepts
 * the game id, IsReady turns true once the configured delay has passed, provided no ad is running.
 * Show fixes the result up front and hands a completion to VideoAdPlayback, whose frame hook
 * counts the time down and leads to Finish. The completions hold a weak pointer to _life, so they
 * do nothing once the service that queued them is destroyed.
 */
#include "src/rewards/ads/TimedVideoAds.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkSettings.h"

namespace mx {

namespace {
// A missing entry and "NotReady" both give no result, which IsReady treats as not ready;
// unrecognised text counts as Failed.
std::optional<engine::ShowResult> SettingResult(const std::string& placementId) {
    const engine::SdkSettings s = engine::SdkSettings::Current();
    auto it = s.videoAds.placements.find(placementId);
    if (it == s.videoAds.placements.end() || it->second == "NotReady") return std::nullopt;
    if (it->second == "Finished") return engine::ShowResult::Finished;
    if (it->second == "Skipped") return engine::ShowResult::Skipped;
    return engine::ShowResult::Failed;
}
}  // namespace

TimedVideoAds& TimedVideoAds::Install() {
    auto ads = std::make_unique<TimedVideoAds>();
    TimedVideoAds& held = *ads;
    engine::VideoAds::SetInstance(std::move(ads));
    return held;
}

void TimedVideoAds::Initialize(const std::string& gameId, bool) {
    if (_initialized) return;
    const engine::SdkSettings s = engine::SdkSettings::Current();
    // An empty id in the settings accepts whatever non-empty id the caller passes.
    if (gameId.empty() || (!s.videoAds.gameId.empty() && gameId != s.videoAds.gameId)) {
        engine::Debug::LogError("Video ads: unknown game id, the service stays uninitialised");
        return;
    }
    _initialized = true;
    _initTime = engine::Time::unscaledTime();
}

bool TimedVideoAds::IsReady(const std::string& placementId) const {
    if (!_initialized || _showing) return false;
    if (!SettingResult(placementId)) return false;
    return engine::Time::unscaledTime() - _initTime >= engine::SdkSettings::Current().videoAds.readyAfterSeconds;
}

void TimedVideoAds::Show(const std::string& placementId, const engine::ShowOptions& options) {
    VideoAdPlayback* playback = VideoAdPlayback::Current();
    if (!IsReady(placementId) || playback == nullptr) {
        // Reported through the dispatcher, so the callback does not run inside the caller's Show.
        engine::MainThreadDispatcher::Enqueue([w = std::weak_ptr<int>(_life), cb = options.resultCallback] {
            if (!w.expired() && cb) cb(engine::ShowResult::Failed);
        });
        return;
    }
    // value_or evaluates its argument even when Outcome is set; the IsReady check above has shown
    // that the placement has a result to dereference.
    const engine::ShowResult result = Outcome.value_or(*SettingResult(placementId));
    _showing = true;
    _shown.push_back(placementId);
    playback->Add(AdSeconds, [this, w = std::weak_ptr<int>(_life), result, cb = options.resultCallback] {
        if (!w.expired()) Finish(result, cb);
    });
}

void TimedVideoAds::Finish(engine::ShowResult result, const std::function<void(engine::ShowResult)>& callback) {
    // Cleared before the callback, so the callback may start another ad.
    _showing = false;
    if (callback) callback(result);
}

VideoAdPlayback::VideoAdPlayback() {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        _hook = rt->AddHook(
            engine::LoopPhase::FrameStart, [this] { Tick(engine::Time::unscaledDeltaTime()); }, 60, "video ads");
    }
}

VideoAdPlayback* VideoAdPlayback::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? &rt->GetSystem<VideoAdPlayback>() : nullptr;
}

void VideoAdPlayback::Add(float seconds, std::function<void()> done) {
    _running.push_back({seconds, std::move(done)});
}

void VideoAdPlayback::Tick(float dt) {
    // Due entries are collected and erased before a handler runs, because a handler may call Add
    // and grow _running. With 5 seconds left and frames of 2 seconds, left goes 3, 1, -1 and the
    // entry is due on the third tick.
    std::vector<std::function<void()>> due;
    for (Running& r : _running) {
        r.left -= dt;
        if (r.left <= 0.0f) due.push_back(std::move(r.done));
    }
    std::erase_if(_running, [](const Running& r) { return r.left <= 0.0f; });
    for (auto& done : due) {
        try {
            done();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Video ads: a result handler failed: ") + e.what());
        }
    }
}

}  // namespace mx
