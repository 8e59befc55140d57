#include "src/riding/abilities/IKLeanController.h"

namespace mx {

void IKLeanController::LateUpdate() {
    if (CurrentState != prevLeanState) StateChanged.Invoke(CurrentState);
    prevLeanState = CurrentState;
}

}  // namespace mx
