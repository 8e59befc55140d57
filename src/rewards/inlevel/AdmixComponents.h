#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/inlevel/AdmixTypes.h"

namespace engine {
class AudioSource;
class InLevelBanner;
class InLevelVideo;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace mx {

class AdmixAdsChanger;
class AdmixAdsRegistrator;

// Follows one prebaked banner's load events while its object is enabled.
class AdmixBannerOverlap : public engine::MonoBehaviour {
public:
    AdmixBannerOverlap() = default;
    AdmixBannerOverlap(const AdmixBannerOverlap&) = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Ref<engine::InLevelBanner> banner;
    bool isLoaded = false;

private:
    void OnLoaded() { isLoaded = true; }
    void OnFailed() { isLoaded = false; }
};

// The scene's registry of in-level ad placements: lends free prebaked banners, shows them once loaded,
// takes them back from placements far from the rider (checked every 21 frames) and paints placeholders
// with a material drawn by weight for the scene's discipline tag.
class AdmixFactory : public engine::MonoBehaviour {
public:
    AdmixFactory() = default;
    AdmixFactory(const AdmixFactory&) = default;

    static AdmixFactory* Instance() { return _instance.Get(); }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void RegistrationPlacement(AdmixAdsRegistrator* registrator);
    void SetupAds();
    void RemoveAds(AdmixAdsChanger* placement);
    void ShowAds(AdmixAdsChanger* placement);
    void SetPlaceholderMaterial(AdmixAdsChanger* placement);
    void DistanceCheck();

    std::vector<engine::Ref<AdmixAdsChanger>> notDistanceControl;
    std::vector<engine::Ref<AdmixAdsChanger>> distanceControl;
    std::vector<PrebakedAdmix> prebakedAdmixVideos;
    std::vector<PrebakedAdmix> prebakedAdmixBanners;
    std::vector<AdmixFallback> admixFallbacks;
    engine::Ref<engine::Transform> distanceTarget;
    float distanceRange = 0.0f;
    engine::Ref<engine::Transform> admixParent;
    SceneTags currentTag = SceneTags::MX;
    int currentScene = -1;
    int totalSum = 0;
    std::vector<AdmixTagsWeight> availableFallbacks;
    int fpsSafe = 20;
    int fpsSafeCounter = 20;

private:
    static inline engine::Ref<AdmixFactory> _instance;
};

// A placement's marker: registers with the scene's factory at start.
class AdmixAdsRegistrator : public engine::MonoBehaviour {
public:
    AdmixAdsRegistrator() = default;
    AdmixAdsRegistrator(const AdmixAdsRegistrator&) = default;
    void Start() override;
    AdmixPlacementSettings settings;
};

// The rider the distance check measures from.
class AdmixTarget : public engine::MonoBehaviour {
public:
    AdmixTarget() = default;
    AdmixTarget(const AdmixTarget&) = default;
    void Start() override;
};

// Where unlent banners are parked.
class AdmixParent : public engine::MonoBehaviour {
public:
    AdmixParent() = default;
    AdmixParent(const AdmixParent&) = default;
    void Start() override;
};

// One registered placement with the banner it has borrowed.
class AdmixAdsChanger : public engine::MonoBehaviour {
public:
    AdmixAdsChanger() = default;
    AdmixAdsChanger(const AdmixAdsChanger&) = default;
    void OnDestroy() override;

    void SetParameters(const AdmixAdsRegistrator& registrator);
    void SetPlaceholderMaterial(const std::shared_ptr<engine::Material>& material);
    void ApplyAds(PrebakedAdmix* prebaked);
    void ShowAdsForSure();
    void RemoveAds();

    AdmixPlacementSettings settings;
    float distanceAnchor = 0.0f;
    bool isFilled = false;
    PrebakedAdmix* prebakedAdmix = nullptr;

private:
    void Release();
    engine::Ref<AdmixFactory> _factory;
};

// A TV that plays its own clip until the ad network's video has loaded, then hides the clip and
// silences the ad video.
class TVService : public engine::MonoBehaviour {
public:
    TVService() = default;
    TVService(const TVService&) = default;
    void Start() override;
    void OnDisable() override;
    void UpdateAdmixVideoPosition();
    void OnVideoLoaded();

    engine::Ref<engine::GameObject> videoPlayer;
    engine::Ref<engine::InLevelVideo> admixVideo;
    engine::Vector3 offsetAdmixVideo{0.0f};
    engine::Vector3 scaleAdmixVideo{1.0f};

private:
    engine::Ref<engine::AudioSource> _audio;
    bool _listening = false;
};

}  // namespace mx
