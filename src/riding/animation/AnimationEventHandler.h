#pragma once
// On the rider's animator object: takes the scrub clips' "StartScrub" event, which needs no action
// (the scrub controller drives the slider itself), so it is not reported as unreceived.
#include "engine/core/MonoBehaviour.h"

namespace mx {

class AnimationEventHandler : public engine::MonoBehaviour {
public:
    AnimationEventHandler() { RegisterMethod("StartScrub", &AnimationEventHandler::StartScrub); }
    AnimationEventHandler(const AnimationEventHandler&) = default;

    void StartScrub() {}
};

}  // namespace mx
