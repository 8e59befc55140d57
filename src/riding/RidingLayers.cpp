#include "src/riding/RidingLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace mx {

void RidingLayers::Install() {
    engine::LayerMask::SetLayerName(Ground, GroundName);
    engine::LayerMask::SetLayerName(Bike, BikeName);
    engine::LayerMask::SetLayerName(Rider, RiderName);
    engine::Physics::IgnoreLayerCollision(Bike, Bike, true);
    engine::Physics::IgnoreLayerCollision(Bike, Rider, true);
    engine::Physics::IgnoreLayerCollision(Rider, Rider, true);
    // Set here, before any body exists: a change of the layer matrix refilters the whole world, which
    // would reorder a running ride's contact pairs.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(GhostVisual, layer, true);
}

}  // namespace mx
