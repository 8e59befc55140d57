#include "engine/sdk/InLevelAdPlacement.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/sdk/InLevelAdsService.h"
#include "engine/sdk/SdkSettings.h"

#include <algorithm>

namespace engine {

Renderer* InLevelAdPlacement::placementRenderer() const {
    return GetComponent<Renderer>();
}

void InLevelAdPlacement::ReportLoaded() {
    loaded_ = true;
    try {
        onLoadSuccess.Invoke();
    } catch (const std::exception& e) {
        Debug::LogException(e, "in-level ad load success");
    }
}

void InLevelAdPlacement::ReportLoadFailed() {
    loaded_ = false;
    try {
        onLoadFailure.Invoke();
    } catch (const std::exception& e) {
        Debug::LogException(e, "in-level ad load failure");
    }
}

void InLevelAdPlacement::OnEnable() {
    if (Renderer* r = placementRenderer(); r && !loaded_) r->set_enabled(false);
    if (auto* s = InLevelAdsService::Current(); s && !loaded_) s->Register(this);
}

void InLevelAdPlacement::OnDisable() {
    if (auto* s = InLevelAdsService::Current()) s->Unregister(this);
}

namespace {
InLevelAdsService::Content& ServedContent() {
    static InLevelAdsService::Content content;
    return content;
}
}  // namespace

void InLevelAdsService::SetContent(Content content) {
    ServedContent() = std::move(content);
}

InLevelAdsService::InLevelAdsService() {
    if (Runtime* rt = Runtime::Current()) {
        hook_ = rt->AddHook(
            LoopPhase::FrameStart, [this] { Tick(Time::unscaledDeltaTime()); }, 50, "in-level ads");
    }
}

InLevelAdsService* InLevelAdsService::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->GetSystem<InLevelAdsService>() : nullptr;
}

void InLevelAdsService::Register(InLevelAdPlacement* p) {
    Unregister(p);
    pending_.push_back({Ref<InLevelAdPlacement>(p), SdkSettings::Current().inLevelAds.loadDelaySeconds});
}

void InLevelAdsService::Unregister(InLevelAdPlacement* p) {
    std::erase_if(pending_, [p](const Pending& x) { return !x.placement || x.placement.Get() == p; });
}

void InLevelAdsService::Tick(float dt) {
    const bool succeed = SdkSettings::Current().inLevelAds.loadSucceeds;
    std::vector<Ref<InLevelAdPlacement>> due;
    for (auto& p : pending_) {
        p.wait -= dt;
        if (p.wait <= 0.0f) due.push_back(p.placement);
    }
    std::erase_if(pending_, [](const Pending& x) { return !x.placement || x.wait <= 0.0f; });
    for (const auto& ref : due) {
        if (InLevelAdPlacement* p = ref.Get()) Answer(*p, succeed);
    }
}

void InLevelAdsService::Answer(InLevelAdPlacement& p, bool succeed) {
    const Content& content = ServedContent();
    if (succeed && content) {
        std::shared_ptr<Material> served;
        try {
            served = content(p.adType());
        } catch (const std::exception& e) {
            Debug::LogException(e, "in-level ad content");
        }
        Renderer* renderer = p.placementRenderer();
        if (served && renderer) {
            renderer->set_sharedMaterial(served);
            if (p.adType() == InLevelAdType::Video) renderer->set_enabled(true);
        } else {
            succeed = false;  // nothing to serve, or nowhere to show it
        }
    }
    if (succeed)
        p.ReportLoaded();
    else
        p.ReportLoadFailed();
}

}  // namespace engine
