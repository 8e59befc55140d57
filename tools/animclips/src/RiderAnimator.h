#pragma once
// The rider's animator controller as data (the format AnimatorController::FromJson reads).
//   Base Layer: "Start" (blend of the start poses by "RandomStartAnimation", then "Idle"; again on
//     "ToStartRandom"), "Idle",
//     "Trick_<n>" for each animated trick n (entered on "DoTrick" with "Trick" = n; a "Fix" event
//     where its pose can be held), "Trick_360" (blend of the 360s by "Current360", "Trick" = 64),
//     "Finish" (blend of the finish poses by "RandomFinishAnimation", on "ToFinishRandom").
//   Scrub (1) and Whip (3): "ScrubIn" / "ScrubOut", blended by "CurrentScrub" / "CurrentWhip".
//   IdleStand (2): the rider standing with a foot down, blended by "IdleStandLean".
// Trick and 360 states play at "TrickSpeed" and carry the TrickBehaviour that ends the trick.
#include <nlohmann/json.hpp>

#include "tools/animclips/src/RiderSkeleton.h"

namespace tools::animclips {

class RiderAnimator {
public:
    static nlohmann::json Build(const RiderSkeleton& skeleton);
};

}  // namespace tools::animclips
