#pragma once

namespace mx {

// Which wheels of a vehicle touch the ground.
enum class GroundedState {
    None = 0,  // before the first physics step
    RearGrounded = 1,
    FrontGrounded = 2,
    BothGrounded = 3,
    InAirBoth = 4,
};

}  // namespace mx
