#pragma once
// The rider animation's trick tier, answered by the race scene's tier selector (tier 0 and nothing to
// reset where the scene has none).
#include "src/riding/animation/ITrickTier.h"

namespace mx {

class SceneTrickTier : public ITrickTier {
public:
    int CurrentTier() const override;
    void ResetTier() override;
};

}  // namespace mx
