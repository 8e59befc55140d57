#pragma once
// A component event with the rider's new lean state (the IK lean controller raises it on a change;
// the replay recorder listens).
#include "engine/core/Event.h"
#include "src/riding/abilities/LeanStates.h"

namespace mx {

class LeanStateEvent : public engine::Event<LeanStates> {};

}  // namespace mx
