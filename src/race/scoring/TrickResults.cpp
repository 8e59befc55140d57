/*
 * Arithmetic on a trick's points record. Score and the five criteria move together in the Increase
 * and Decrease pairs, while the counter and duration change only in SumResults and ResetResults. A
 * field added to the points has to be added to each of these lists, or sums and their reversal
 * drift apart.
 */
#include "src/race/scoring/TrickResults.h"

namespace mx {

void TrickResults::ResetPoints() {
    scores = 0;
    flowPoints = executionPoints = stylePoints = difficultyPoints = varietyPoints = 0;
}

void TrickResults::ResetResults() {
    ResetPoints();
    // Zero, unlike the 1 of a new record, so a reset record can serve as an empty sum.
    counter = 0;
    duration = 0.0f;
}

void TrickResults::SumResults(const TrickResults& other) {
    counter += other.counter;
    duration += other.duration;
    IncreasePoints(other);
}

void TrickResults::IncreasePoints(const TrickResults& o) {
    scores += o.scores;
    flowPoints += o.flowPoints;
    executionPoints += o.executionPoints;
    stylePoints += o.stylePoints;
    difficultyPoints += o.difficultyPoints;
    varietyPoints += o.varietyPoints;
}

// Exact inverse of IncreasePoints with the same record; nothing is clamped, so 100 less 150 leaves
// -50.
void TrickResults::DecreasePoints(const TrickResults& o) {
    scores -= o.scores;
    flowPoints -= o.flowPoints;
    executionPoints -= o.executionPoints;
    stylePoints -= o.stylePoints;
    difficultyPoints -= o.difficultyPoints;
    varietyPoints -= o.varietyPoints;
}

// Adds one table row's points; its trick name is not compared, so the caller must pick the right
// row.
void TrickResults::IncreasePoints(const TrickScore& r) {
    scores += r.score;
    flowPoints += r.flowPoints;
    executionPoints += r.executionPoints;
    stylePoints += r.stylePoints;
    difficultyPoints += r.difficultyPoints;
    varietyPoints += r.varietyPoints;
}

void TrickResults::DecreasePoints(const TrickScore& r) {
    scores -= r.score;
    flowPoints -= r.flowPoints;
    executionPoints -= r.executionPoints;
    stylePoints -= r.stylePoints;
    difficultyPoints -= r.difficultyPoints;
    varietyPoints -= r.varietyPoints;
}

}  // namespace mx
