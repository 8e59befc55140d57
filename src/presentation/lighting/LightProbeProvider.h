#pragma once
// Lighting for weak devices: below quality level 2 every real-time light goes off and the renderers
// under this object are lit from a fixed probe with one directional light baked in; on other devices
// the lights stay on and the provider switches itself off. Decided again at every enable.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "src/presentation/lighting/LightProbeAsset.h"

namespace mx {

class LightProbeProvider final : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void PassLightProbeToRenderers();

    // Whether the last decision found a weak device (shared by every provider).
    static bool LowDevice() { return _lowDevice; }

    std::shared_ptr<LightProbeAsset> customLightProbe;

private:
    static inline bool _lowDevice = false;
};

}  // namespace mx
