/*
 * Wraps the engine's video ads behind one scene component reached through Instance. Start runs a
 * coroutine that keeps asking the service to initialise until both placements report ready. ShowAd
 * checks readiness and passes the request on; the result comes back through OnFinish, which
 * updates the stored count, calls the caller's callback and then raises AdsShowDone.
 */
#include "src/rewards/ads/AdsManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

AdsManager::AdsManager() = default;

AdsManager* AdsManager::Instance() {
    if (AdsManager* a = _instance.Get()) return a;
    if (auto* found = engine::Object::FindObjectOfType<AdsManager>()) return found;
    return engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
}

void AdsManager::Awake() {
    // The first component to wake keeps the slot; a later one neither replaces it nor destroys
    // itself.
    if (_instance.Get() == nullptr) _instance = this;
}

void AdsManager::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void AdsManager::Start() {
    StartCoroutine(Initialise());
}

engine::Routine AdsManager::Initialise() {
    engine::IVideoAds& ads = engine::VideoAds::Instance();
    if (ads.isSupported() && ads.isInitialized()) co_return;
    while (!(ads.IsReady(rewardedPlacementId) && ads.IsReady(placementId))) {
        ads.Initialize(gameId, false);
        co_await engine::WaitForSeconds(0.25f);
    }
}

bool AdsManager::IsReady(bool rewarded) const {
    return engine::VideoAds::Instance().IsReady(rewarded ? rewardedPlacementId : placementId);
}

void AdsManager::ShowAd(bool rewarded, std::function<void(engine::ShowResult)> callback) {
    const std::string& placement = rewarded ? rewardedPlacementId : placementId;
    engine::IVideoAds& ads = engine::VideoAds::Instance();
    if (!ads.IsReady(placement)) {
        if (callback) callback(engine::ShowResult::Failed);
        return;
    }
    // The ad may outlive this component, so the callback holds a Ref: with the manager gone the
    // caller still gets the result, but nothing is counted or announced.
    engine::Ref<AdsManager> self(this);
    engine::ShowOptions options;
    options.resultCallback = [self, callback = std::move(callback)](engine::ShowResult result) {
        if (AdsManager* m = self.Get()) {
            m->OnFinish(result, callback);
        } else if (callback) {
            callback(result);
        }
    };
    ads.Show(placement, options);
}

void AdsManager::OnFinish(engine::ShowResult result, const std::function<void(engine::ShowResult)>& callback) {
    // Skipped and finished ads both add to the count; a failed one does not.
    switch (result) {
        case engine::ShowResult::Failed:
            engine::Debug::LogError("Video failed to show");
            break;
        case engine::ShowResult::Skipped:
            engine::Debug::LogWarning("The player skipped the video - DO NOT REWARD!");
            AddAdsCount();
            break;
        case engine::ShowResult::Finished:
            engine::Debug::LogWarning("Ad Show Finished");
            AddAdsCount();
            break;
    }
    if (callback) callback(result);
    EventManager::Instance().Invoke(AdsShowDone(result));
}

int AdsManager::AdsCount() {
    // A negative _adsCount means not read yet; the first call loads the stored value and later
    // calls skip the prefs.
    if (_adsCount < 0) _adsCount = PrefsHelper::GetInt(AdsCountKey, 0);
    return _adsCount;
}

void AdsManager::SetAdsCount(int value) {
    _adsCount = value;
    PrefsHelper::SetInt(AdsCountKey, value);
}

}  // namespace mx
