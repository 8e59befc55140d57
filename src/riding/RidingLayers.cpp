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
}

}  // namespace mx
