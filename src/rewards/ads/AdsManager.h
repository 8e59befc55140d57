#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/VideoAds.h"

namespace mx {

// The game's wrapper of the video-advertising service: initialises it, answers readiness, shows an ad,
// counts the shown ads ("AdsCount") and announces each result on the bus (AdsShowDone).
class AdsManager : public engine::MonoBehaviour {
public:
    static constexpr const char* AdsCountKey = "AdsCount";

    AdsManager();
    AdsManager(const AdsManager&) = default;

    // The registered one, else one found in the loaded scenes, else a new scene object carrying one.
    static AdsManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsReady(bool rewarded) const;
    // Not ready: the callback gets Failed at once, nothing counted or announced.
    void ShowAd(bool rewarded, std::function<void(engine::ShowResult)> callback = {});

    int AdsCount();
    void SetAdsCount(int value);
    void AddAdsCount() { SetAdsCount(AdsCount() + 1); }
    void ResetAdsCount() { SetAdsCount(0); }

    std::string rewardedPlacementId = "rewardedVideo";
    std::string placementId = "video";
    std::string gameId = "korvo-mx";

private:
    engine::Routine Initialise();
    void OnFinish(engine::ShowResult result, const std::function<void(engine::ShowResult)>& callback);

    int _adsCount = -1;
    static inline engine::Ref<AdsManager> _instance;
};

}  // namespace mx
