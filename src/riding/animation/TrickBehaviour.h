#pragma once
// On the animator's trick states: leaving one ends the trick, on the vehicle's rider animation and on
// a ghost's animation driver, whichever are found from the animator's object upwards.
#include "engine/animation/StateMachineBehaviour.h"

namespace mx {

class TrickBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace mx
