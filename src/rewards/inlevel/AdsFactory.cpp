#include "src/rewards/inlevel/AdsFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace mx {

void AdsFactory::AdsRegistry(AdsRegistrator* surface) {
    if (surface == nullptr || adsLogo.empty()) return;
    if (auto* renderer = surface->gameObject()->GetComponent<engine::MeshRenderer>()) {
        renderer->set_material(adsLogo[engine::Random::Range(0, static_cast<int>(adsLogo.size()))].adsMaterial);
    }
    allAds.emplace_back(surface);
}

void AdsFactory::AdsUnregistry(AdsRegistrator* surface) {
    std::erase_if(allAds, [surface](const engine::Ref<AdsRegistrator>& r) { return !r.Get() || r.Get() == surface; });
}

void AdsRegistrator::Start() {
    if (AdsFactory* factory = AdsFactory::Instance()) factory->AdsRegistry(this);
}

void AdsRegistrator::OnDisable() {
    // Looked up, not made: a scene going away must not create the factory.
    if (auto* factory = engine::Object::FindObjectOfType<AdsFactory>()) factory->AdsUnregistry(this);
}

}  // namespace mx
