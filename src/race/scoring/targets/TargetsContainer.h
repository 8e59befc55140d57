#pragma once
// A group of level trick targets that are met together, in one jump.
#include <vector>

#include "src/race/scoring/targets/TargetTrick.h"
#include "src/race/scoring/targets/TargetType.h"

namespace mx {

class TargetsContainer {
public:
    std::vector<TargetTrick> Targets;
    bool isTargetComplete = false;
    DifficultyType difficulty = DifficultyType::Easy;

    // Clones every target and keeps the met flag; the difficulty label is not copied.
    TargetsContainer Clone() const;
    void ResetAllTargets();
    void ResetAllTargetsResults();
};

}  // namespace mx
