#pragma once
// A component event with the rider's new head-look state (raised by the look target; the replay
// recorder listens).
#include "engine/core/Event.h"
#include "src/riding/abilities/HeadLookState.h"

namespace mx {

class LookStateEvent : public engine::Event<HeadLookState> {};

}  // namespace mx
