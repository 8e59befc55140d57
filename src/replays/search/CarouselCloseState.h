#pragma once
// The player closed the search: the close animation, then every popup closes; the music comes back.
#include "src/frame/IPayloadedState.h"
#include "src/replays/search/OpponentFindingPayloads.h"

namespace mx {

class CarouselCloseState final : public IPayloadedState<OpponentExitPayload> {
public:
    void Enter(OpponentExitPayload payload) override;
    void Update() override {}
    void Exit() override {}
};

}  // namespace mx
