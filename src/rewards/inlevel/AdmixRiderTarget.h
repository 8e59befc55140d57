#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Puts the in-level ads' distance target on each rider the level spawns (its bike body, which travels
// along the track), so the factory measures the placements from the rider.
class AdmixRiderTarget : public engine::MonoBehaviour {
public:
    AdmixRiderTarget() = default;
    AdmixRiderTarget(const AdmixRiderTarget&) = default;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawned();
    bool _listening = false;
};

}  // namespace mx
