#pragma once
// What the vehicle core and the wheelie know of the rider's animation driver: the held-trick event
// and the catalogue index of the trick being animated. The driver itself (AnimationMXController)
// sits above the abilities, in src/riding/animation, since it works the lean and the IK.
#include "src/frame/HelperEvents.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class RiderAnimation : public SharedEventsHandler {
public:
    RiderAnimation() = default;
    RiderAnimation(const RiderAnimation&) = default;

    // The animator's "Trick" value; -1 without an animation.
    virtual int GetCurrentTrickIndex() const { return -1; }

    // Every frame a trick is held in its pose (and, raised by the wheelie, every frame of a wheelie
    // or stoppie), with the held trick's index.
    Helper::IntVantraEvent OnTrickFixHolded;
};

}  // namespace mx
