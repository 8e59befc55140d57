#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/VideoAds.h"

namespace mx {

// Our stand-in of the video-advertising service: a shown "ad" runs for AdSeconds of unscaled virtual
// time, then reports its result. The result of a placement is Outcome when a test or the run's settings
// chose one, else the placement's entry of the SDK settings ("Finished", "Skipped", "Failed"; "NotReady"
// keeps it from ever being ready). An ad that is not ready fails on the next frame.
class TimedVideoAds : public engine::IVideoAds {
public:
    bool isSupported() const override { return true; }
    bool isInitialized() const override { return _initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const engine::ShowOptions& options) override;

    float AdSeconds = 5.0f;
    std::optional<engine::ShowResult> Outcome;
    bool Showing() const { return _showing; }
    const std::vector<std::string>& Shown() const { return _shown; }

    // Makes a fresh stand-in the SDK's instance and answers it (owned by the SDK slot).
    static TimedVideoAds& Install();

private:
    friend class VideoAdPlayback;
    void Finish(engine::ShowResult result, const std::function<void(engine::ShowResult)>& callback);

    bool _initialized = false;
    bool _showing = false;
    float _initTime = 0.0f;
    std::vector<std::string> _shown;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

// The running ads of one runtime, ticked at each frame's start on unscaled time.
class VideoAdPlayback : public engine::EngineSystem {
public:
    VideoAdPlayback();
    static VideoAdPlayback* Current();

    void Add(float seconds, std::function<void()> done);

private:
    struct Running {
        float left = 0.0f;
        std::function<void()> done;
    };
    void Tick(float dt);
    std::vector<Running> _running;
    engine::HookId _hook = 0;
};

}  // namespace mx
