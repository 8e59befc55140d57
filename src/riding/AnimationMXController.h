#pragma once
// The rider's animation driver, as far as the vehicle core needs it today: the held-trick event and
// the index of the trick being animated. Starting and ending trick animations comes with the rider
// animation work; until then no trick animation runs (the core's IsTrick stays false).
#include "engine/core/Ref.h"
#include "src/frame/HelperEvents.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class CoreMX;

class AnimationMXController : public SharedEventsHandler {
public:
    AnimationMXController() = default;
    AnimationMXController(const AnimationMXController&) = default;

    int GetCurrentTrickIndex() const { return CurrentTrickIndex; }

    void Awake() override;

    engine::Ref<CoreMX> Core;
    int CurrentTrickIndex = -1;  // catalogue index of the running trick, -1 when none
    Helper::IntVantraEvent OnTrickFixHolded;
};

}  // namespace mx
