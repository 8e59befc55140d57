#pragma once

#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/HelperTimer.h"

namespace mx {

// Spaces the interstitials of one scene: after one that did not fail the next is due only once the
// timer's 120 s have run out; the scene's crossfade goes to black around each. One per scene.
class VantraAdsTimer : public engine::MonoBehaviour {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float UnFadeWait = 0.4f;
    static constexpr float UnFadeSeconds = 0.4f;

    VantraAdsTimer() = default;
    VantraAdsTimer(const VantraAdsTimer& other);

    // This scene's timer; null when the scene has none.
    static VantraAdsTimer* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartTimer();
    void TryShowAds(std::function<void()> callback, bool isFade);
    void ShowAds(std::function<void()> callback, bool isFade);
    void Fade(std::function<void()> callback);
    void FadeUnfade(std::function<void()> callback);
    void UnFadeDelay();
    void UnFade();
    bool AdsReady() const { return _adsReady; }
    Helper::Timer* Timer() const { return _timer.get(); }

    float _alarmTime = 120.0f;
    bool ImmediateStart = false;

private:
    bool _adsReady = false;
    std::unique_ptr<Helper::Timer> _timer;
    static inline engine::Ref<VantraAdsTimer> _instance;
};

}  // namespace mx
