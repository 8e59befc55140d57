#pragma once
// A count of mass changes of any body (Bullet's inverse mass is only set there): a joint whose springs
// were capped while the count was the same meets the same masses without reading its bodies.
#include "engine/core/ChangeCount.h"

namespace engine::detail {

using MassVersion = ChangeCount<struct BodyMassChanges>;

}  // namespace engine::detail
