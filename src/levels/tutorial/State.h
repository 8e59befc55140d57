#pragma once
// One state of a step-routine state machine: its routine is started by the machine when the state is
// entered. The base routine ends at its first step.
#include "engine/core/Routine.h"

namespace mx {

class StateMachine;

class State {
public:
    explicit State(StateMachine&) {}
    virtual ~State() = default;
    virtual engine::Routine DoAction();
    // For the log and the tests.
    virtual const char* Name() const { return "State"; }
};

}  // namespace mx
