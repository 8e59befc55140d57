/*
 * Finds the vehicle core on its own object at wake, unless one was already assigned.
 */
#include "src/riding/AnimationMXController.h"

#include "engine/core/GameObject.h"
#include "src/riding/CoreMX.h"

namespace mx {

void AnimationMXController::Awake() {
    if (!Core) Core = GetComponent<CoreMX>();
}

}  // namespace mx
