#pragma once
// The search popup opens: the player's card, the prize, the reel, the intro; after the intro the
// search starts. A close during the intro goes to the close state.
#include <memory>

#include "engine/core/Ref.h"
#include "src/frame/IPayloadedState.h"
#include "src/replays/search/FindOpponentCarouselStateMachine.h"
#include "src/replays/search/OpponentFindingPayloads.h"

namespace mx {

class CarouselLaunchState final : public IPayloadedState<OpponentFindingLaunchPayload> {
public:
    explicit CarouselLaunchState(FindOpponentCarouselStateMachine::Handle machine) : _machine(std::move(machine)) {}

    void Enter(OpponentFindingLaunchPayload payload) override;
    void Update() override;
    void Exit() override;

    FindOpponentCorousel* View() const;

private:
    FindOpponentCarouselStateMachine::Handle _machine;
    engine::Ref<FindOpponentCorousel> _view;
    std::shared_ptr<AvatarMoveService> _reel;
};

}  // namespace mx
