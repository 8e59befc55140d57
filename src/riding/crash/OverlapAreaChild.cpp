/*
 * Registers a sensor sphere with its group, then polls for contact until the first hit, which it
 * reports once.
 */
#include "src/riding/crash/OverlapAreaChild.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "src/riding/crash/OverlapAreaController.h"

namespace mx {

void OverlapAreaChild::Awake() {
    if (!controller) controller = GetComponentInParent<OverlapAreaController>(true);
    if (OverlapAreaController* group = controller.Get()) group->AddOverlapArea(this);
    // Registration above comes first, since the group can switch on only the trick spheres it has
    // in its list.
    if (isEnableOnlyInTrick) set_enabled(false);
}

void OverlapAreaChild::FixedUpdate() {
    OverlapAreaController* group = controller.Get();
    // Overlaped is not cleared here, so a sphere that has hit stays silent.
    if (Overlaped || group == nullptr) return;
    if (!engine::Physics::CheckSphere(transform()->position(), CastRadius, group->CastLayerMask.value)) return;
    Overlaped = true;
    group->Overlaped();
}

}  // namespace mx
