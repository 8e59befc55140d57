/*
 * Writes the rotation in LateUpdate, after every Update has moved things.
 */
#include "src/riding/rig/FixedEulers.h"

#include "engine/core/Transform.h"

namespace mx {

void FixedEulers::LateUpdate() {
    transform()->set_eulerAngles({0.0f, 0.0f, FixedZAngle});
}

}  // namespace mx
