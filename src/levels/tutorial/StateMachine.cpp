/*
 * Carries out the state change of the tutorial's step machine: old routines stop, the old state is
 * parked, and the new one starts.
 */
#include "src/levels/tutorial/StateMachine.h"

#include <string>

#include "engine/core/Debug.h"

namespace mx {

engine::Routine State::DoAction() {
    co_return;
}

void StateMachine::SetState(std::unique_ptr<mx::State> state) {
    StopAllCoroutines();
    if (_state) _left.push_back(std::move(_state));
    _state = std::move(state);
    // A null state leaves the machine idle, with no routine running.
    if (!_state) return;
    engine::Debug::Log(std::string("State: ") + _state->Name());
    StartCoroutine(_state->DoAction());
}

}  // namespace mx
