#pragma once
// The camera of the window and the screenshots while the game's scenes bring none of their own: side-on
// to the track, following the player's bike in a race, else looking at the origin. It keeps out of the
// way of any scene camera tagged "MainCamera".
#include "engine/core/MonoBehaviour.h"

namespace mx::app {

class ViewCamera final : public engine::MonoBehaviour {
public:
    // Makes the camera object (kept across scene loads) unless there is one.
    static void Ensure();

    void LateUpdate() override;

    static constexpr float kDistance = 14.0f;  // metres in front of the track's plane
    static constexpr float kHeight = 3.5f;     // above the bike
    static constexpr float kPitch = 8.0f;      // degrees down
    static constexpr float kLead = 4.0f;       // ahead of the bike, where it is going
};

}  // namespace mx::app
