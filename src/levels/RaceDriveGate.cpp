/*
 * Answers the throttle's questions from the scene objects present at the moment of each call. A
 * missing start sequence or tutorial controller leaves its own gate open, and a race level counts
 * as the tutorial scene when it is disabled.
 */
#include "src/levels/RaceDriveGate.h"

#include "src/levels/tutorial/TutorialController.h"
#include "src/race/IRaceLevel.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

bool RaceDriveGate::IsTutorialScene() const {
    const IRaceLevel* level = IRaceLevel::Current();
    return level != nullptr && level->IsDisabled();
}

bool RaceDriveGate::AllowWheelsAccelleration() const {
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    return start == nullptr || start->AllowWheelsAccelleration();
}

bool RaceDriveGate::AccelerationEnabled() const {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial == nullptr || tutorial->AccelerationEnabled;
}

}  // namespace mx
