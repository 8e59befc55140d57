#pragma once

namespace mx {

// A state object of a DefaultStateMachine: told when it is left, and ticked while active.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

}  // namespace mx
