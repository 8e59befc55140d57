#pragma once
// The points record of one trick name: how often it counts, its score, held time and the five
// judging criteria. Plain value; a new record counts 1.
#include "src/race/scoring/TrickScore.h"

namespace mx {

class TrickResults {
public:
    int counter = 1;
    int scores = 0;
    float duration = 0.0f;
    int flowPoints = 0;
    int executionPoints = 0;
    int stylePoints = 0;
    int difficultyPoints = 0;
    int varietyPoints = 0;

    void SetResults(const TrickResults& other) { *this = other; }
    void ResetPoints();
    void ResetResults();
    void SumResults(const TrickResults& other);
    void IncreasePoints(const TrickResults& other);
    void DecreasePoints(const TrickResults& other);
    void IncreasePoints(const TrickScore& row);
    void DecreasePoints(const TrickScore& row);
    TrickResults Clone() const { return *this; }
};

}  // namespace mx
