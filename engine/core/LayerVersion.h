#pragma once
// A count of layer changes of any game object: what is gathered from objects' layers (the physics
// world's collision groups) stays valid while the count is the same.
#include "engine/core/ChangeCount.h"

namespace engine {

using LayerVersion = ChangeCount<struct LayerChanges>;

}  // namespace engine
