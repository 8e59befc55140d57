/*
 * Enables the node's box collider at start; without one, nothing happens.
 */
#include "src/riding/crash/CrashCube.h"

#include "engine/physics/BoxCollider.h"

namespace mx {

void CrashCube::Start() {
    if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>()) box->set_enabled(true);
}

}  // namespace mx
