/*
 * Keeps the level's target containers and completion flag between jumps and lends both by
 * reference to the judging pass, which updates them in place.
 */
#include "src/race/scoring/targets/LevelTargetsController.h"

#include "src/race/scoring/targets/LevelTargetsPass.h"

namespace mx {

void LevelTargetsController::ResetUncomplitableTargets() {
    for (auto& container : AllLevelTargets) {
        if (!container.isTargetComplete) container.ResetAllTargets();
    }
}

void LevelTargetsController::ResetAllTargets() {
    for (auto& container : AllLevelTargets) container.ResetAllTargets();
    // The pass returns at once while this flag is set, so judging can resume only after it is
    // cleared.
    isLevelTargetsComplete = false;
}

std::vector<int> LevelTargetsController::CheckTargets(const TargetFigures& figures,
                                                      std::vector<TargetTrickResults>& completedTricks) {
    return RunLevelTargetsPass(figures, completedTricks, AllLevelTargets, isLevelTargetsComplete);
}

}  // namespace mx
