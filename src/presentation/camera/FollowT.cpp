/*
 * Eases toward the target, if there is one, and applies the wound-up angle.
 */
#include "src/presentation/camera/FollowT.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/input/VirtualInput.h"

namespace mx {

void FollowT::LateUpdate() {
    engine::Transform* t = transform();
    // The fraction is per frame, not per second: a gap of 10 becomes 9.5, then 9.025.
    if (const engine::Transform* target = Target.Get())
        t->set_position(engine::VectorMath::Lerp(t->position(), target->position(), 0.05f));
    t->set_localEulerAngles({0.0f, RotationOffset, 0.0f});
    // Added after the angle is applied, so input shows one frame later.
    RotationOffset += engine::VirtualInput::GetAxis("Horizontal");
}

}  // namespace mx
