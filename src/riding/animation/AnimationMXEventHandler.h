#pragma once
// On the rider's animator object: receives the animation event "Fix" (a trick's hold pose reached)
// and passes it to the vehicle's rider animation, or for a ghost to the ghost's animation driver.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class CoreMX;
class GhostAnimationController;

class AnimationMXEventHandler : public engine::MonoBehaviour {
public:
    AnimationMXEventHandler() { RegisterMethod("Fix", &AnimationMXEventHandler::Fix); }
    AnimationMXEventHandler(const AnimationMXEventHandler&) = default;

    void Awake() override;
    void Fix(std::string ignored);

    engine::Ref<CoreMX> Core;
    bool Ghost = false;
    engine::Ref<GhostAnimationController> GhostController;
};

}  // namespace mx
