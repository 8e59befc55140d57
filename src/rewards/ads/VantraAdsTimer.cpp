/*
 * Paces interstitials with a countdown whose alarm sets _adsReady. TryShowAds is the entry: when
 * ready it fades out, shows the ad and restarts the countdown unless the ad failed; otherwise it
 * just runs the caller's continuation, inside a fade if asked. After a requested fade, UnFadeDelay
 * brings the picture back once the continuation has run.
 */
#include "src/rewards/ads/VantraAdsTimer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/content/ISceneCrossfade.h"
#include "src/rewards/ads/AdsManager.h"

namespace mx {

namespace {
ISceneCrossfade* FindCrossfade() {
    for (engine::MonoBehaviour* component : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(component)) return crossfade;
    }
    return nullptr;
}
}  // namespace

// Copies the configuration alone; the copy builds its own timer in Awake and starts out not ready.
VantraAdsTimer::VantraAdsTimer(const VantraAdsTimer& other)
    : engine::MonoBehaviour(other), _alarmTime(other._alarmTime), ImmediateStart(other.ImmediateStart) {}

VantraAdsTimer* VantraAdsTimer::Instance() {
    if (VantraAdsTimer* t = _instance.Get()) return t;
    return engine::Object::FindObjectOfType<VantraAdsTimer>();
}

void VantraAdsTimer::Awake() {
    if (VantraAdsTimer* other = _instance.Get(); other != nullptr && other != this) {
        // A duplicate leaves before creating _timer, which is why Update and StartTimer check it
        // for null.
        engine::Object::Destroy(this);
        return;
    }
    _instance = this;
    _timer = std::make_unique<Helper::Timer>(_alarmTime);
    _timer->OnTimerStart.Add([this] { _adsReady = false; });
    _timer->OnTimerAlarm.Add([this] { _adsReady = true; });
}

void VantraAdsTimer::Start() {
    if (ImmediateStart) StartTimer();
}

void VantraAdsTimer::Update() {
    if (_timer) _timer->Tick();
}

void VantraAdsTimer::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void VantraAdsTimer::StartTimer() {
    // A running countdown is left alone, so repeated calls do not push the alarm back.
    if (_timer && !_timer->IsActive()) _timer->StartTimer();
}

void VantraAdsTimer::TryShowAds(std::function<void()> callback, bool isFade) {
    if (_adsReady) {
        engine::Ref<VantraAdsTimer> self(this);
        Fade([self, callback = std::move(callback), isFade]() mutable {
            if (VantraAdsTimer* t = self.Get()) {
                t->ShowAds(std::move(callback), isFade);
            } else if (callback) {
                callback();
            }
        });
    } else if (isFade) {
        FadeUnfade(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void VantraAdsTimer::ShowAds(std::function<void()> callback, bool isFade) {
    engine::Ref<VantraAdsTimer> self(this);
    AdsManager::Instance()->ShowAd(false, [self, callback = std::move(callback), isFade](engine::ShowResult result) {
        VantraAdsTimer* t = self.Get();
        // After a failure _adsReady stays set, so the next TryShowAds may try an ad again without
        // another wait.
        if (t != nullptr && result != engine::ShowResult::Failed) t->StartTimer();
        if (callback) callback();
        if (t != nullptr && isFade) t->UnFadeDelay();
    });
}

void VantraAdsTimer::Fade(std::function<void()> callback) {
    if (ISceneCrossfade* crossfade = FindCrossfade()) {
        crossfade->Fade(FadeSeconds, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void VantraAdsTimer::FadeUnfade(std::function<void()> callback) {
    engine::Ref<VantraAdsTimer> self(this);
    Fade([self, callback = std::move(callback)] {
        if (callback) callback();
        // The Ref is read after the callback, which may have destroyed this timer.
        if (VantraAdsTimer* t = self.Get()) t->UnFadeDelay();
    });
}

void VantraAdsTimer::UnFadeDelay() {
    engine::Ref<VantraAdsTimer> self(this);
    // The Ref is a parameter, not a capture: parameters are copied into the coroutine frame, while
    // captures would die with the temporary lambda. The 0.4 s wait and the 0.4 s unfade restore
    // the picture about 0.8 s after the call.
    StartCoroutine([](engine::Ref<VantraAdsTimer> t) -> engine::Routine {
        co_await engine::WaitForSeconds(UnFadeWait);
        if (VantraAdsTimer* timer = t.Get()) timer->UnFade();
    }(self));
}

void VantraAdsTimer::UnFade() {
    if (ISceneCrossfade* crossfade = FindCrossfade()) crossfade->UnFade(UnFadeSeconds, {});
}

}  // namespace mx
