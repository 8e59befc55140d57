/*
 * Compares two riders' judged results criterion by criterion and counts the wins. CompareWins
 * writes the flags that CountWins sums, so compare first and count afterwards.
 */
#include "src/race/results/FmxWinResult.h"

namespace mx {

int FmxWinResult::CountWins() const {
    return int(FlowWin) + int(ExecutionWin) + int(StyleWin) + int(DifficultyWin) + int(VarietyWin) + int(OverallWin);
}

void FmxWinResult::CompareWin(bool& rider1Win, bool& rider2Win, int rider1Value, int rider2Value) {
    // Values 7 and 7 set both flags, so two fully equal riders count 6 wins each.
    rider1Win = rider1Value >= rider2Value;
    rider2Win = rider2Value >= rider1Value;
}

// Overwrites the flags in both results, so nothing of an earlier comparison remains.
void FmxWinResult::CompareWins(FmxWinResult& a, FmxWinResult& b) {
    CompareWin(a.FlowWin, b.FlowWin, a.Flow, b.Flow);
    CompareWin(a.ExecutionWin, b.ExecutionWin, a.Execution, b.Execution);
    CompareWin(a.StyleWin, b.StyleWin, a.Style, b.Style);
    CompareWin(a.DifficultyWin, b.DifficultyWin, a.Difficulty, b.Difficulty);
    CompareWin(a.VarietyWin, b.VarietyWin, a.Variety, b.Variety);
    CompareWin(a.OverallWin, b.OverallWin, a.Overall(), b.Overall());
}

}  // namespace mx
