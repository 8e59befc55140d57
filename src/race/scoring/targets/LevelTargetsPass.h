#pragma once
// Judges one committed jump against a level's trick target containers. A container is met when all
// its targets are met by this one jump and the jump held no trick that no target asked for; a
// container not met keeps nothing of earlier jumps. Met containers stay met.
#include <vector>

#include "src/race/scoring/ILevelTargetsPass.h"
#include "src/race/scoring/targets/TargetsContainer.h"

namespace mx {

// Answers the indices of the containers newly met by this jump; sets `allComplete` when every
// container is met (nothing runs once it is set).
std::vector<int> RunLevelTargetsPass(const TargetFigures& figures, const std::vector<TargetTrickResults>& tricks,
                                     std::vector<TargetsContainer>& containers, bool& allComplete);

}  // namespace mx
