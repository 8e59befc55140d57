/*
 * Reads the setting once, in Awake, so this component does not follow a later change of side.
 */
#include "src/levels/tutorial/first/CheckControlSidesInTutorials.h"

#include "src/frame/GameSettingsController.h"

namespace mx {

void CheckControlSidesInTutorials::Awake() {
    const bool right = GameSettingsController::IsAccelOnRightSide();
    SetActiveAll(_isAccelRightActiveObjects, right);
    SetActiveAll(_isAccelRightInactiveObjects, !right);
}

}  // namespace mx
