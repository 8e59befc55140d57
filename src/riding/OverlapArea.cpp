/*
 * Widens its layer mask at start, then tests a sphere around its transform each physics step until
 * the first hit is broadcast.
 */
#include "src/riding/OverlapArea.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "src/riding/LayerRule.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

void OverlapArea::Start() {
    CastLayerMask = LayerRule::BuildMask(CastLayerMask.value, CrashLayers);
}

void OverlapArea::FixedUpdate() {
    if (Overlaped) return;
    if (!engine::Physics::CheckSphere(transform()->position(), CastRadius, CastLayerMask.value)) return;
    // Set before the broadcast and not cleared here, so a lasting overlap is reported once.
    Overlaped = true;
    SharedEventsHandler::Broadcast(gameObject(), SharedEventsHandler::Notification::Crash);
}

}  // namespace mx
