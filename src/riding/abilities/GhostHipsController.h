#pragma once
// Places a ghost rider's hips from the replayed hips sample, recorded in the space of the hips
// follower's parent, which this component's transform stands for on the ghost. A trick takes the hips
// over from the record until it ends.
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/riding/SharedEventsHandler.h"

namespace mx {

class GhostHipsController : public SharedEventsHandler {
public:
    GhostHipsController() = default;
    GhostHipsController(const GhostHipsController&) = default;

    void ProcessHips(const engine::Vector3& position);
    void StartTrickHandled() override;
    void EndTrickHandled() override;

    engine::Ref<engine::Transform> Hips;
    bool follow = true;
};

}  // namespace mx
