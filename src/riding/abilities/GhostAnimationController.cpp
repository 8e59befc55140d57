#include "src/riding/abilities/GhostAnimationController.h"

namespace mx {

void GhostAnimationController::TrickComplete() {
    Broadcast(gameObject(), Notification::EndTrick);
}

}  // namespace mx
