#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace mx {

// The judged result of one FMX rider's last run and the criteria it won in the last comparison.
struct FmxWinResult {
    std::string Name;
    int RibbonTrophies = 0;
    int TotalScores = 0;
    int TotalTricks = 0;
    int Flow = 0;
    int Execution = 0;
    int Style = 0;
    int Difficulty = 0;
    int Variety = 0;
    bool FlowWin = false;
    bool ExecutionWin = false;
    bool StyleWin = false;
    bool DifficultyWin = false;
    bool VarietyWin = false;
    bool OverallWin = false;
    std::shared_ptr<engine::Texture2D> Avatar;

    int Overall() const { return Flow + Execution + Style + Difficulty + Variety; }
    // The true win flags, 0 to 6.
    int CountWins() const;

    // Equal values: both flags true; otherwise only the higher value's.
    static void CompareWin(bool& rider1Win, bool& rider2Win, int rider1Value, int rider2Value);
    // The five criteria and the overall sum.
    static void CompareWins(FmxWinResult& rider1, FmxWinResult& rider2);
};

}  // namespace mx
