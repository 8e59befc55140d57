#pragma once
// The vehicle's crash sensors as one group: its child spheres report an overlap here, and the first
// overlap of a rider who has not crashed yet tells every handler under the vehicle's root of a crash.
// The trick-only children watch only while a trick animation runs.
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class CoreMX;
class OverlapAreaChild;

class OverlapAreaController : public SharedEventsHandler {
public:
    OverlapAreaController() = default;
    OverlapAreaController(const OverlapAreaController&) = default;

    void AddOverlapArea(OverlapAreaChild* area);
    // Switches the trick-only children; the others stay on.
    void SetEnableOverlapArea(bool isEnable);
    // A child's first overlap.
    void Overlaped();

    void StartTrickHandled() override { SetEnableOverlapArea(true); }
    void EndTrickHandled() override { SetEnableOverlapArea(false); }

    void Awake() override;

    bool isOverlaped = false;
    engine::Ref<CoreMX> ICore;
    engine::LayerMask CastLayerMask;
    std::vector<std::string> CrashLayers;
    std::vector<engine::Ref<OverlapAreaChild>> OverlapAreas;
};

}  // namespace mx
