#pragma once
// The opponent is found: the entry fee is paid, the ghost data kept, the opponent's card filled, the
// reel stopped on the opponent's picture; after the found animation the track loads. A fee the coins
// cannot pay (they fell below it during the search) fails the match: the popup closes, the coins shop
// opens, nothing is charged and no track loads.
#include "src/frame/IPayloadedState.h"
#include "src/replays/search/OpponentFindingPayloads.h"

namespace mx {

class CarouselOpponentFindingCompleteState final : public IPayloadedState<OpponentFindingCompletePayload> {
public:
    void Enter(OpponentFindingCompletePayload payload) override;
    void Update() override;
    void Exit() override {}

    // Half the prize, to the nearest coin: the division's entry fee.
    static int EntryFee(int competitionPrize);
    // Whether the fee was paid on entering.
    bool Paid() const { return _paid; }

private:
    std::shared_ptr<AvatarMoveService> _reel;
    bool _paid = false;
};

}  // namespace mx
