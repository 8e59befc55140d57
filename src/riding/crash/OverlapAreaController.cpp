/*
 * Collects the sensor spheres as they register and turns their separate hits into a single crash
 * broadcast. Trick start and end reach only the spheres marked as trick-only.
 */
#include "src/riding/crash/OverlapAreaController.h"

#include "engine/core/Debug.h"
#include "src/riding/CoreMX.h"
#include "src/riding/LayerRule.h"
#include "src/riding/crash/OverlapAreaChild.h"

namespace mx {

void OverlapAreaController::Awake() {
    if (!ICore) ICore = GetComponentInChildren<CoreMX>(true);
    if (!ICore) engine::Debug::Log("OverlapAreaController can't find Core (IInstanceCore)");
    // The named layers are combined with the mask already set, and the result is what the child
    // spheres test against.
    CastLayerMask = LayerRule::BuildMask(CastLayerMask.value, CrashLayers);
}

void OverlapAreaController::AddOverlapArea(OverlapAreaChild* area) {
    if (area == nullptr) return;
    // A sphere already listed is skipped, so registering twice is harmless.
    for (const auto& known : OverlapAreas)
        if (known.Get() == area) return;
    OverlapAreas.emplace_back(area);
}

void OverlapAreaController::SetEnableOverlapArea(bool isEnable) {
    for (const auto& ref : OverlapAreas) {
        OverlapAreaChild* area = ref.Get();
        if (area != nullptr && area->isEnableOnlyInTrick) area->set_enabled(isEnable);
    }
}

void OverlapAreaController::Overlaped() {
    if (isOverlaped) return;
    if (const CoreMX* core = ICore.Get(); core != nullptr && core->IsCrash()) return;
    // Set before the broadcast, so another sphere's hit, even one arriving while handlers run,
    // does not announce the crash again.
    isOverlaped = true;
    SharedEventsHandler::Broadcast(gameObject(), SharedEventsHandler::Notification::Crash);
}

}  // namespace mx
