#pragma once
// The level's trick target containers (scene data) and whether all are met, held by whoever runs
// the level (the level manager); the scoring judges each committed jump against them.
#include <vector>

#include "src/race/scoring/ILevelTargetsPass.h"
#include "src/race/scoring/targets/TargetsContainer.h"

namespace mx {

class LevelTargetsController final : public ILevelTargetsPass {
public:
    std::vector<TargetsContainer> AllLevelTargets;
    bool isLevelTargetsComplete = false;

    // Containers not met lose what earlier jumps had met of their targets.
    void ResetUncomplitableTargets();
    void ResetAllTargets();

    std::vector<int> CheckTargets(const TargetFigures& figures,
                                  std::vector<TargetTrickResults>& completedTricks) override;
};

}  // namespace mx
