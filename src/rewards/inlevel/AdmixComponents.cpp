/*
 * Lends a pool of prebaked banners to the ad placements of a level and drives the TV's video ad. A
 * registrator's Start hands its placement to the factory, which adds an AdmixAdsChanger; the
 * changer borrows a free PrebakedAdmix, shows it once its AdmixBannerOverlap reports a load, and
 * gives it back through Release. Distance-controlled placements borrow and return as the target
 * moves, the others borrow on registration. The factory fills its slot in Awake, so it must be
 * awake before the registrators, target and parent run Start.
 */
#include "src/rewards/inlevel/AdmixComponents.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/InLevelAdPlacement.h"

namespace mx {

void AdmixBannerOverlap::Awake() {
    banner = gameObject()->GetComponent<engine::InLevelBanner>();
    isLoaded = false;
}

// OnDisable removes the same two handlers, so a disabled tracker misses load events and catches up
// through the isLoaded check when enabled again.
void AdmixBannerOverlap::OnEnable() {
    if (engine::InLevelBanner* b = banner.Get()) {
        b->onLoadSuccess.Add(this, &AdmixBannerOverlap::OnLoaded);
        b->onLoadFailure.Add(this, &AdmixBannerOverlap::OnFailed);
        // A banner that loaded before its tracker listened counts as loaded.
        if (b->isLoaded()) isLoaded = true;
    }
}

void AdmixBannerOverlap::OnDisable() {
    if (engine::InLevelBanner* b = banner.Get()) {
        b->onLoadSuccess.Remove(this, &AdmixBannerOverlap::OnLoaded);
        b->onLoadFailure.Remove(this, &AdmixBannerOverlap::OnFailed);
    }
}

void AdmixFactory::Awake() {
    _instance = this;
    for (PrebakedAdmix& p : prebakedAdmixBanners) {
        // The tracker is looked up on the banner's own object; where there is none, ShowAdsForSure
        // does not reveal that banner.
        if (engine::InLevelBanner* b = p.admixBanner.Get())
            p.admixBannerOverlap = b->gameObject()->GetComponent<AdmixBannerOverlap>();
    }
}

void AdmixFactory::OnDisable() {
    if (_instance.Get() == this) _instance = nullptr;
}

void AdmixFactory::RegistrationPlacement(AdmixAdsRegistrator* registrator) {
    auto* changer = registrator->gameObject()->AddComponent<AdmixAdsChanger>();
    changer->SetParameters(*registrator);
    if (changer->settings.isDistanceControl) {
        // The anchor is the x position at registration; moving the placement later does not change
        // it.
        changer->distanceAnchor = registrator->transform()->position().x;
        distanceControl.emplace_back(changer);
    } else {
        notDistanceControl.emplace_back(changer);
        ShowAds(changer);
    }
    SetPlaceholderMaterial(changer);
}

void AdmixFactory::SetupAds() {
    for (auto& ref : notDistanceControl) {
        if (AdmixAdsChanger* c = ref.Get()) ShowAds(c);
    }
}

void AdmixFactory::RemoveAds(AdmixAdsChanger* placement) {
    if (placement != nullptr) placement->RemoveAds();
}

// Takes the first free banner in list order. When all are lent the placement stays unfilled, and a
// distance-controlled one tries again at the next check.
void AdmixFactory::ShowAds(AdmixAdsChanger* placement) {
    if (placement == nullptr || placement->settings.adsType != AdmixAdsType::Banner) return;
    for (PrebakedAdmix& p : prebakedAdmixBanners) {
        if (!p.isUsed) {
            // The changer keeps a pointer to this list element, so prebakedAdmixBanners must not
            // be resized or reordered while banners are lent.
            placement->ApplyAds(&p);
            return;
        }
    }
}

void AdmixFactory::SetPlaceholderMaterial(AdmixAdsChanger* placement) {
    const int scene = engine::SceneManager::GetActiveScene().buildIndex();
    // The fallbacks matching currentTag and their weight sum are gathered once per scene and
    // reused for later placements.
    if (scene != currentScene) {
        availableFallbacks.clear();
        totalSum = 0;
        for (int i = 0; i < static_cast<int>(admixFallbacks.size()); ++i) {
            for (AdmixTagsWeight entry : admixFallbacks[i].scenesTags) {
                if (entry.sceneTag != currentTag) continue;
                entry.index = i;
                availableFallbacks.push_back(entry);
                totalSum += entry.weight;
            }
        }
        currentScene = scene;
    }
    if (availableFallbacks.empty() || placement == nullptr) return;
    // Weighted pick: with weights 1 and 3 the sum is 4; a random value of 0.5 gives r = 2, which
    // drops to 1 and then to -2, choosing the second. The last entry is the default for a random
    // value of 1, where r ends at 0 and not below.
    float r = engine::Random::value() * static_cast<float>(totalSum);
    const AdmixTagsWeight* chosen = &availableFallbacks.back();
    for (const AdmixTagsWeight& entry : availableFallbacks) {
        r -= static_cast<float>(entry.weight);
        if (r < 0.0f) {
            chosen = &entry;
            break;
        }
    }
    placement->SetPlaceholderMaterial(admixFallbacks[chosen->index].currentMaterial);
}

void AdmixFactory::Update() {
    // The counter is reset and lowered in the same frame, so checks come every fpsSafe + 1 frames:
    // with 10, ten frames pass between two checks.
    if (fpsSafeCounter < 0) {
        DistanceCheck();
        fpsSafeCounter = fpsSafe;
    }
    --fpsSafeCounter;
}

void AdmixFactory::DistanceCheck() {
    engine::Transform* target = distanceTarget.Get();
    if (target == nullptr) return;
    const float x = target->position().x;
    for (auto& ref : distanceControl) {
        AdmixAdsChanger* c = ref.Get();
        if (c == nullptr) continue;
        // Only x counts, and the bound is exclusive: with a range of 50 and an anchor at 100, a
        // target at 120 lets the placement borrow a banner, while one at 150 makes it give the
        // banner back.
        if (std::fabs(x - c->distanceAnchor) < distanceRange) {
            if (!c->gameObject()->activeSelf() && c->settings.isHidePlacement) c->gameObject()->SetActive(true);
            if (c->isFilled) {
                c->ShowAdsForSure();
            } else {
                ShowAds(c);
            }
        } else {
            c->RemoveAds();
        }
    }
}

void AdmixAdsRegistrator::Start() {
    // A scene whose factory is gone (or was disabled with the ads) keeps its placements empty.
    AdmixFactory* factory = AdmixFactory::Instance();
    if (factory == nullptr) {
        engine::Debug::Log("In-level ads: no ad factory in the scene; the placement " + gameObject()->name() +
                           " stays empty");
        return;
    }
    factory->RegistrationPlacement(this);
}

void AdmixTarget::Start() {
    if (AdmixFactory* factory = AdmixFactory::Instance()) factory->distanceTarget = transform();
}

void AdmixParent::Start() {
    if (AdmixFactory* factory = AdmixFactory::Instance()) factory->admixParent = transform();
}

// Copies the settings, so later edits to the registrator's have no effect here; isHidePlacement is
// turned off rather than copied.
void AdmixAdsChanger::SetParameters(const AdmixAdsRegistrator& registrator) {
    const AdmixPlacementSettings& from = registrator.settings;
    settings.adsType = from.adsType;
    settings.offset = from.offset;
    settings.adsScale = from.adsScale;
    settings.adsRotate = from.adsRotate;
    settings.placeholder = from.placeholder;
    settings.isDistanceControl = from.isDistanceControl;
    settings.isHidePlacement = false;
    _factory = AdmixFactory::Instance();
}

void AdmixAdsChanger::SetPlaceholderMaterial(const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* placeholder = settings.placeholder.Get();
    if (placeholder == nullptr) return;
    if (auto* renderer = placeholder->GetComponent<engine::MeshRenderer>()) renderer->set_material(material);
}

void AdmixAdsChanger::ApplyAds(PrebakedAdmix* prebaked) {
    prebakedAdmix = prebaked;
    prebaked->isUsed = true;
    isFilled = true;
    engine::InLevelBanner* banner = prebaked->adsType == AdmixAdsType::Banner ? prebaked->admixBanner.Get() : nullptr;
    if (banner == nullptr) return;
    engine::Transform* t = banner->transform();
    // The pose is set after reparenting and replaces the one the banner had at its previous
    // placement.
    t->SetParent(transform(), false);
    t->set_localPosition(settings.offset);
    t->set_localEulerAngles(settings.adsRotate);
    t->set_localScale(settings.adsScale);
    // Covers a banner that is already loaded; the listener added next covers one that loads later.
    ShowAdsForSure();
    banner->onLoadSuccess.Add(this, &AdmixAdsChanger::ShowAdsForSure);
}

void AdmixAdsChanger::ShowAdsForSure() {
    if (prebakedAdmix == nullptr) return;
    AdmixBannerOverlap* tracker = prebakedAdmix->admixBannerOverlap.Get();
    engine::InLevelBanner* banner = prebakedAdmix->admixBanner.Get();
    if (tracker == nullptr || banner == nullptr || !tracker->isLoaded) return;
    if (engine::Renderer* r = banner->placementRenderer()) r->set_enabled(true);
    if (engine::GameObject* placeholder = settings.placeholder.Get()) placeholder->SetActive(true);
}

// Drops the listener as the banner becomes free to lend, so its next load does not reach this
// placement. Clearing prebakedAdmix makes a second call do nothing.
void AdmixAdsChanger::Release() {
    if (prebakedAdmix == nullptr) return;
    prebakedAdmix->isUsed = false;
    if (engine::InLevelBanner* banner = prebakedAdmix->admixBanner.Get()) {
        banner->onLoadSuccess.Remove(this, &AdmixAdsChanger::ShowAdsForSure);
    }
    prebakedAdmix = nullptr;
}

void AdmixAdsChanger::RemoveAds() {
    if (settings.isHidePlacement) gameObject()->SetActive(false);
    if (!isFilled) {
        Release();
        return;
    }
    isFilled = false;
    if (prebakedAdmix != nullptr) {
        if (engine::InLevelBanner* banner = prebakedAdmix->admixBanner.Get()) {
            AdmixFactory* factory = _factory.Get();
            engine::Transform* park = factory ? factory->admixParent.Get() : nullptr;
            // Parking comes before Release, which clears prebakedAdmix. Without a factory or a
            // registered parent, park is null.
            banner->transform()->SetParent(park, false);
            banner->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        }
    }
    Release();
}

void AdmixAdsChanger::OnDestroy() {
    // A placement destroyed with its scene gives its banner back rather than leaving it marked lent.
    if (_factory.Get() != nullptr) Release();
}

void TVService::Start() {
    engine::InLevelVideo* video = admixVideo.Get();
    if (video != nullptr) {
        _audio = video->gameObject()->GetComponent<engine::AudioSource>();
        video->onLoadSuccess.Add(this, &TVService::OnVideoLoaded);
        _listening = true;
    }
    // The clip stands in until a video ad loads; OnVideoLoaded then switches it off and silences
    // the audio source on the video's object.
    if (engine::GameObject* clip = videoPlayer.Get()) clip->SetActive(true);
    UpdateAdmixVideoPosition();
}

void TVService::OnDisable() {
    if (engine::InLevelVideo* video = admixVideo.Get(); video != nullptr && _listening) {
        video->onLoadSuccess.Remove(this, &TVService::OnVideoLoaded);
        _listening = false;
    }
}

void TVService::UpdateAdmixVideoPosition() {
    engine::InLevelVideo* video = admixVideo.Get();
    if (video == nullptr) return;
    // The offset is added in world axes, so turning this object does not swing the video around
    // it.
    video->transform()->set_position(transform()->position() + offsetAdmixVideo);
    video->transform()->set_localScale(scaleAdmixVideo);
}

void TVService::OnVideoLoaded() {
    if (engine::GameObject* clip = videoPlayer.Get()) clip->SetActive(false);
    if (engine::AudioSource* audio = _audio.Get()) {
        audio->set_volume(0.0f);
        audio->set_enabled(false);
        audio->set_mute(true);
    }
}

}  // namespace mx
