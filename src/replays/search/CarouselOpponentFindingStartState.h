#pragma once
// The search proper: an attempt at the game service; a failure shows the error view with the retry
// button (any number of retries), a found opponent leads 3 s later to the complete state. The close
// buttons close the popup, or, on the error view, cancel through the match entry. Leaving the
// state cancels the request, the wait and the picture downloads, so a closed search costs nothing.
#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "src/frame/IPayloadedState.h"
#include "src/replays/search/FindOpponentCarouselStateMachine.h"
#include "src/replays/search/OpponentFindingPayloads.h"

namespace mx {

class ReplayFindingService;
class SteproutineRunnerService;

class CarouselOpponentFindingStartState final : public IPayloadedState<OpponentFindingStartPayload> {
public:
    static constexpr float kFoundWaitSeconds = 3.0f;

    CarouselOpponentFindingStartState(FindOpponentCarouselStateMachine::Handle machine,
                                      std::unique_ptr<ReplayFindingService> finder, SteproutineRunnerService* runner);
    ~CarouselOpponentFindingStartState() override;

    void Enter(OpponentFindingStartPayload payload) override;
    void Update() override;
    void Exit() override;

    int Attempts() const { return _attempts; }

private:
    void StartAttempt();
    void BindClose(bool foundNobody);
    void OnResult(std::shared_ptr<ReplayData> data);

    FindOpponentCarouselStateMachine::Handle _machine;
    std::unique_ptr<ReplayFindingService> _finder;
    engine::Ref<SteproutineRunnerService> _runner;
    OpponentFindingStartPayload _payload;
    engine::Coroutine _wait;
    int _attempts = 0;
};

}  // namespace mx
