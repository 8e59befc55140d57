/*
 * Builds the opponent search out of its four states and ends whichever one is active when the
 * machine goes away. The launch and finding start states get a weak handle to the machine, so a
 * late callback can find out that it is gone; the complete and close states are built without one.
 */
#include "src/replays/search/FindOpponentCarouselStateMachine.h"

#include <memory>

#include "src/account/ProfileServerCommands.h"
#include "src/frame/AllServices.h"
#include "src/frame/SteproutineRunnerService.h"
#include "src/replays/ReplayFindingService.h"
#include "src/replays/search/CarouselCloseState.h"
#include "src/replays/search/CarouselLaunchState.h"
#include "src/replays/search/CarouselOpponentFindingCompleteState.h"
#include "src/replays/search/CarouselOpponentFindingStartState.h"

namespace mx {

// The shared pointer owns only a small cell holding this, not the machine, so every handle expires
// once the machine's members are destroyed.
FindOpponentCarouselStateMachine::FindOpponentCarouselStateMachine(AllServices& services)
    : _self(std::make_shared<FindOpponentCarouselStateMachine*>(this)) {
    SteproutineRunnerService* runner = services.Single<SteproutineRunnerService>();
    if (runner == nullptr) runner = SteproutineRunnerService::Instance();
    AddState(std::make_unique<CarouselLaunchState>(handle()));
    AddState(std::make_unique<CarouselOpponentFindingStartState>(
        handle(), std::make_unique<ReplayFindingService>(ProfileServerCommands::Instance(), runner), runner));
    AddState(std::make_unique<CarouselOpponentFindingCompleteState>());
    AddState(std::make_unique<CarouselCloseState>());
}

FindOpponentCarouselStateMachine::~FindOpponentCarouselStateMachine() {
    // Runs while _self and the states still exist, so the active state's Exit can still use its
    // handle.
    Stop();
}

void FindOpponentCarouselStateMachine::Stop() {
    if (ActiveState != nullptr) ActiveState->Exit();
    ActiveState = nullptr;
}

bool FindOpponentCarouselStateMachine::Completing() const {
    // The cast gives null for another state and for no state at all, so the answer is false before
    // the first Enter and after Stop.
    const auto* complete = dynamic_cast<const CarouselOpponentFindingCompleteState*>(ActiveState);
    return complete != nullptr && complete->Paid();
}

}  // namespace mx
