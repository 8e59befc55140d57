#pragma once

#include "src/frame/IExitableState.h"

namespace mx {

// A state entered with a payload.
template <class TPayload>
class IPayloadedState : public virtual IExitableState {
public:
    using PayloadType = TPayload;
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace mx
