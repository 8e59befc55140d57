#pragma once
// What the scoring needs of the level trick targets after each committed jump: check the figures
// of the jump and the race against the targets and name the target containers they completed.
#include <vector>

#include "src/race/scoring/TargetTrickResults.h"

namespace mx {

struct TargetFigures {
    int jumpTrickCount = 0;
    int jumpScore = 0;
    float jumpDuration = 0.0f;
    int raceTrickCount = 0;
    float raceDuration = 0.0f;
    int totalScore = 0;
};

class ILevelTargetsPass {
public:
    virtual ~ILevelTargetsPass() = default;
    virtual std::vector<int> CheckTargets(const TargetFigures& figures,
                                          std::vector<TargetTrickResults>& completedTricks) = 0;
};

}  // namespace mx
