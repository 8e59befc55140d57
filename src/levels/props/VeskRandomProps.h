#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

// A board showing one of its banners; the boards of a scene share one counter, so they show
// consecutive banners, starting one after a random index.
class VeskRandomProps : public engine::MonoBehaviour {
public:
    VeskRandomProps() = default;
    VeskRandomProps(const VeskRandomProps&) = default;

    std::vector<engine::Ref<engine::GameObject>> allBanners;
    // Shared by every board; -1 at start and after any board is destroyed.
    static inline int _bannerCounter = -1;

    void SetActiveBanner();

    void Start() override;
    void OnDestroy() override { _bannerCounter = -1; }
};

}  // namespace mx
