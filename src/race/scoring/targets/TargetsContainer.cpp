/*
 * Copies a group of targets and resets it in two separate ways, one clearing the met flags and the
 * other the jump and race results.
 */
#include "src/race/scoring/targets/TargetsContainer.h"

namespace mx {

TargetsContainer TargetsContainer::Clone() const {
    TargetsContainer copy;
    for (const auto& target : Targets) copy.Targets.push_back(target.Clone());
    copy.isTargetComplete = isTargetComplete;
    return copy;
}

void TargetsContainer::ResetAllTargets() {
    for (auto& target : Targets) target.TargetResults->set_IsComplete(false);
    isTargetComplete = false;
}

// These are the same results the target kinds keep their goals in.
void TargetsContainer::ResetAllTargetsResults() {
    for (auto& target : Targets) {
        target.TargetResults->JumpResults.ResetResults();
        target.TargetResults->RaceResults.ResetResults();
    }
}

}  // namespace mx
