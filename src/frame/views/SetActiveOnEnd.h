#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace mx {

// An animation-state behaviour: leaving the state hides the animated object.
class SetActiveOnEnd : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace mx
