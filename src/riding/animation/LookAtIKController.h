#pragma once
// Points the look-at solver of the rider's head at the head-look target after each frame. At a crash
// it switches the solver off, so the limp body's head is left to the physics.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"

namespace engine {
class LookAtIK;
}

namespace mx {

class LookAtIKController : public SharedEventsHandler {
public:
    LookAtIKController() = default;
    LookAtIKController(const LookAtIKController&) = default;

    void LateUpdate() override;
    void CrashCollisionHandled() override;

    engine::Ref<engine::LookAtIK> lookAt;
    engine::Ref<engine::Transform> target;
};

}  // namespace mx
