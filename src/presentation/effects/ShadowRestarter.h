#pragma once
// Restarts the projected shadow on its object once after the scene settles: 6 s after start the
// shadow lets go of its draw target and goes off, and 1 s later it takes the same target back and
// comes on again.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowProjector.h"

namespace mx {

class ShadowRestarter final : public engine::MonoBehaviour {
public:
    static constexpr float kOffAfterSeconds = 6.0f;
    static constexpr float kOnAgainAfterSeconds = 1.0f;

    void Start() override;

private:
    engine::Routine Restart();
    engine::Ref<engine::ShadowProjector> _projector;
    std::shared_ptr<engine::RenderTexture> _target;
};

}  // namespace mx
