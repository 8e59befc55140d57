#pragma once

#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InLevelBanner;
class InLevelVideo;
class Material;
}  // namespace engine

namespace mx {

class AdmixBannerOverlap;

enum class AdmixAdsType { None = 0, Video = 1, Banner = 2 };
enum class SceneTags { None = 0, MX = 1, SX = 2, FMX = 3 };

// A prebaked ad-network placement the factory lends to one placement at a time.
struct PrebakedAdmix {
    bool isUsed = false;
    AdmixAdsType adsType = AdmixAdsType::None;
    engine::Ref<engine::InLevelVideo> admixVideo;
    engine::Ref<engine::InLevelBanner> admixBanner;
    engine::Ref<AdmixBannerOverlap> admixBannerOverlap;
};

struct AdmixTagsWeight {
    SceneTags sceneTag = SceneTags::None;
    int weight = 1;
    int index = -1;
};

struct AdmixFallback {
    std::shared_ptr<engine::Material> currentMaterial;
    std::vector<AdmixTagsWeight> scenesTags;
};

// The placement settings shared by the registrator and the changer.
struct AdmixPlacementSettings {
    AdmixAdsType adsType = AdmixAdsType::None;
    engine::Vector3 offset{0.0f};
    engine::Vector3 adsScale{0.0f};
    engine::Vector3 adsRotate{0.0f};
    engine::Ref<engine::GameObject> placeholder;
    bool isDistanceControl = false;
    bool isHidePlacement = true;
    bool isAdmixFormatFallback = false;
};

}  // namespace mx
