#pragma once

#include "src/race/results/IGhostRuns.h"

namespace mx {

class ReplayPlayer;

// The results' view of a ghost: the replay its player rides now and the card of the record it came with.
class GhostRuns final : public IGhostRuns {
public:
    std::optional<GhostRun> RunOf(engine::GameObject* ghost) override;
    void ZeroScores(engine::GameObject* ghost) override;

private:
    static ReplayPlayer* PlayerOf(engine::GameObject* ghost);
};

}  // namespace mx
