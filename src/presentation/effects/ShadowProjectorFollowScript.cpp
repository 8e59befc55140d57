/*
 * Moves its object only on the last frame of each count and leaves its rotation alone.
 */
#include "src/presentation/effects/ShadowProjectorFollowScript.h"

namespace mx {

void ShadowProjectorFollowScript::Update() {
    // With updateFrame at 2, the first call returns and the second moves; 1 or less moves on every
    // call.
    if (++_frames < updateFrame) return;
    _frames = 0;
    if (const engine::Transform* followed = objectToFollow.Get())
        transform()->set_position(followed->position() + offset);
}

}  // namespace mx
