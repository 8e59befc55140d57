/*
 * Hands out logo materials to plain ad surfaces and keeps a list of the registered ones. A surface
 * registers itself at Start and leaves the list on OnDisable, and adsLogo has to be filled before
 * that, since registration does nothing while it is empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "src/frame/Singleton.h"

namespace engine {
class Material;
}

namespace mx {

enum class AdsType { None = 0, TrackTuffBlock = 1, BackTuffBlock = 2 };

class AdsRegistrator;

// Plain ad surfaces: each registered one takes a logo material drawn at random.
class AdsFactory : public Singleton<AdsFactory> {
public:
    struct AdsMaterial {
        std::shared_ptr<engine::Material> adsMaterial;
    };

    AdsFactory() = default;
    AdsFactory(const AdsFactory&) = default;

    void AdsRegistry(AdsRegistrator* surface);
    void AdsUnregistry(AdsRegistrator* surface);

    std::vector<AdsMaterial> adsLogo;
    std::vector<engine::Ref<AdsRegistrator>> allAds;

private:
    // Generator state for logo picks only, swapped in around each pick; meaningless until
    // _streamStarted is set.
    engine::Random::State _stream{};
    bool _streamStarted = false;
};

class AdsRegistrator : public engine::MonoBehaviour {
public:
    AdsRegistrator() = default;
    AdsRegistrator(const AdsRegistrator&) = default;
    void Start() override;
    void OnDisable() override;
    AdsType adsType = AdsType::None;
};

}  // namespace mx
