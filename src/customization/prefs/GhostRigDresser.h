#pragma once
// Dresses the track scene's ghost template in the opponent's rider and bike: while the spawner holds the
// opponent's keys in the override table, a ghost-mode customization controller for the rider and one
// for the opponent's bike ("AppliedBike" of the table, "1975" without) are put on the template and
// synced from the table, writing nothing. The wait for the player's id that a sync makes is bounded:
// offline the ghost is dressed with what the table and the defaults give.
#include "src/replays/IGhostDresser.h"

namespace mx {

class GhostRigDresser final : public IGhostDresser {
public:
    static constexpr float UserIdWaitSeconds = 3.0f;
    engine::Routine Dress(engine::GameObject* ghost) override;
};

}  // namespace mx
