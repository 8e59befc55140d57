#pragma once
// A ghost rider's animation driver, as far as the rider animation calls it on a ghost: `Fix` puts the
// ghost into its trick-hold mode, `TrickComplete` tells every handler under the ghost's root that its
// trick ended. Playing the recorded animation comes with ghost playback.
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class GhostAnimationController : public SharedEventsHandler {
public:
    GhostAnimationController() = default;
    GhostAnimationController(const GhostAnimationController&) = default;

    void Fix() { IsTrickFixed = true; }
    void TrickComplete();

    bool IsTrickFixed = false;  // the ghost holds its trick
};

}  // namespace mx
