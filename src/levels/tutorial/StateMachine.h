#pragma once
// A component that runs the step routine of one state at a time. A change stops every routine of the
// machine and starts the new state's routine, whose first step runs inside the change, so states can
// chain within one frame. States left behind are kept until the next frame: the routine that made the
// change may still be running its step.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "src/levels/tutorial/State.h"

namespace mx {

class StateMachine : public engine::MonoBehaviour {
public:
    StateMachine() = default;
    StateMachine(const StateMachine& other) : engine::MonoBehaviour(other) {}

    void SetState(std::unique_ptr<mx::State> state);
    void StopSteproutines() { StopAllCoroutines(); }
    const mx::State* CurrentState() const { return _state.get(); }

protected:
    // Frees the states left behind; derived machines call it from their Update.
    void ReleaseLeftStates() { _left.clear(); }

private:
    std::unique_ptr<mx::State> _state;
    std::vector<std::unique_ptr<mx::State>> _left;
};

}  // namespace mx
