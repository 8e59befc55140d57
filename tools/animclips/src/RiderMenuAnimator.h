#pragma once
// The menu rider's animator controller for the trick shop's previews, made from the riding controller's
// clips (their events left out: nothing in the menu receives them).
//   Base Layer (0): "Idle_menu_stand" (the idle view) and "idle_tricks" (the trick view), each entered on
//     its trigger from any state; from "idle_tricks", "DoTrick" with "Trick" = n plays "Trick_<n>", which
//     goes back to "idle_tricks" at its end (so a trigger set again each frame repeats the preview).
//   Scrub (1), Whip (2), 360 (3): "Empty", and "Scrub" / "Whip" / "360" blended by "CurrentScrub" /
//     "CurrentWhip" / "Current360", entered from "Empty" on "DoScrub" / "DoWhip" / "Do360" and back at
//     their end. These layers start at weight 0; the shop's tab toggles weigh them in.
#include <nlohmann/json.hpp>

namespace tools::animclips {

class RiderMenuAnimator {
public:
    // `riding`: the riding controller (RiderAnimator::Build).
    static nlohmann::json Build(const nlohmann::json& riding);
};

}  // namespace tools::animclips
