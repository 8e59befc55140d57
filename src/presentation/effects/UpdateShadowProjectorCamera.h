#pragma once
// Holds the projected shadow that draws the shadow texture, for whoever looks it up from the shadow's
// object; it does nothing of its own.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ShadowProjector.h"

namespace mx {

class UpdateShadowProjectorCamera final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ShadowProjector> shadowTextureRenderer;
};

}  // namespace mx
