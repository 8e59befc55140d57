#include "src/riding/WheelieMXAbility.h"

#include "engine/core/GameObject.h"
#include "src/riding/CoreMX.h"

namespace mx {

void WheelieMXAbility::Awake() {
  if (!_core) _core = GetComponent<CoreMX>();
}

}  // namespace mx
