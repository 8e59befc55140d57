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
        // The engine's generator on a stream of the logos' own (branched off the engine's state at the
        // first draw), so how many surfaces a track carries never moves the race's draws (the start
        // lights, the ghost's timing) and a race rides the same with or without them.
        const engine::Random::State race = engine::Random::state();
        if (!_streamStarted) {
            _stream = race;
            _stream.s0 ^= 0x9E3779B9u;
            _streamStarted = true;
        }
        engine::Random::set_state(_stream);
        const int pick = engine::Random::Range(0, static_cast<int>(adsLogo.size()));
        _stream = engine::Random::state();
        engine::Random::set_state(race);
        renderer->set_material(adsLogo[static_cast<std::size_t>(pick)].adsMaterial);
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
