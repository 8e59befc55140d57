#pragma once
// A stand-alone crash sensor: a sphere that, the first time it overlaps a ground or obstacle layer,
// tells every handler under the vehicle's root of a crash. It does not look at the crashed state.
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"

namespace mx {

class OverlapArea : public engine::MonoBehaviour {
public:
    OverlapArea() = default;
    OverlapArea(const OverlapArea&) = default;

    void Start() override;
    void FixedUpdate() override;

    engine::LayerMask CastLayerMask;
    std::vector<std::string> CrashLayers;
    float CastRadius = 0.1f;
    bool Show = false;
    bool Overlaped = false;
};

}  // namespace mx
