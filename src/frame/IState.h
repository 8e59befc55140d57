#pragma once

#include "src/frame/IExitableState.h"

namespace mx {

// A state entered without a payload.
class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

}  // namespace mx
