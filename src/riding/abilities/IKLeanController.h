#pragma once
// The rider IK's lean controller, as far as the lean and the replays need it: the current lean state
// (written by the rider lean, or by a ghost's playback) and the change event the replay recorder
// records. Moving the hand, foot, elbow and knee targets between lean poses comes with the rider's
// inverse kinematics.
#include "engine/core/MonoBehaviour.h"
#include "src/riding/abilities/LeanStateEvent.h"
#include "src/riding/abilities/LeanStates.h"

namespace mx {

class IKLeanController : public engine::MonoBehaviour {
public:
    IKLeanController() = default;
    IKLeanController(const IKLeanController&) = default;

    // After each frame: a change of CurrentState since the last frame raises StateChanged once.
    void LateUpdate() override;

    LeanStates CurrentState = LeanStates::Idle;
    LeanStates prevLeanState = LeanStates::Idle;
    LeanStateEvent StateChanged;
};

}  // namespace mx
