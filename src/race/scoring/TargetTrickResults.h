#pragma once
// The results of one trick name: its share of the current jump and its committed share of the race.
#include <string>

#include "src/race/scoring/TrickResults.h"

namespace mx {

class TargetTrickResults {
public:
    std::string FigureName;
    TrickResults JumpResults;
    TrickResults RaceResults;

    bool IsComplete() const { return isComplete_; }
    void set_IsComplete(bool complete) { isComplete_ = complete; }

    void SetResults(const TargetTrickResults& other) { *this = other; }
    TargetTrickResults Clone() const { return *this; }
    void ResetAllResults() {
        JumpResults.ResetResults();
        RaceResults.ResetResults();
    }

private:
    bool isComplete_ = false;
};

}  // namespace mx
