#pragma once
// Moves the rider's IK targets (hands, feet) and hints (elbows, knees) after each frame towards the
// stored pose of the current lean state, and the feet towards the standing pose as far as the rider
// animation asks while the bike stands. The lean (or a ghost's playback) writes the state; a change
// raises StateChanged once, which the replay recorder records.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/abilities/IKLeanState.h"
#include "src/riding/abilities/LeanStateEvent.h"
#include "src/riding/abilities/LeanStates.h"

namespace mx {

class IKLeanController : public engine::MonoBehaviour {
public:
    IKLeanController() = default;
    IKLeanController(const IKLeanController&) = default;

    void LateUpdate() override;

    float LeanIKSmooth = 0.2f;      // share of the gap closed each frame
    float FootsSmoothStand = 5.0f;  // per second, the feet going down to the standing pose
    float FootsSmoothUp = 8.0f;     // per second, the feet coming back up
    engine::Ref<engine::Transform> IKLElbow, IKRElbow, IKLKnee, IKRKnee;
    engine::Ref<engine::Transform> IKLHand, IKRHand, IKLFoot, IKRFoot;
    IKLeanState Idle, Forward, Back, Stand;
    LeanStates CurrentState = LeanStates::Idle;
    LeanStates prevLeanState = LeanStates::Idle;
    LeanStateEvent StateChanged;
    bool IdleStand = true;
    float IdleStandLegPosFactor = 0.0f;

private:
    const IKLeanState& PoseOf(LeanStates state) const;
};

}  // namespace mx
