#pragma once

#include <optional>

#include "src/frame/IService.h"
#include "src/race/results/GhostRun.h"

namespace engine {
class GameObject;
}

namespace mx {

// The runs of the spawned ghosts (IGhostSpawner) as the results read them; the replays code answers,
// registered by the composition root.
class IGhostRuns : public IService {
public:
    // Nothing when the object is no ghost or rides no replay.
    virtual std::optional<GhostRun> RunOf(engine::GameObject* ghost) = 0;
    // An FMX run whose clock ran out scores nothing: the ghost's current replay keeps zeroes.
    virtual void ZeroScores(engine::GameObject* ghost) = 0;
};

}  // namespace mx
