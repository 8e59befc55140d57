#pragma once
// One row of the score table: a catalogue name with its score and five criteria points.
// (Reached as ScoreController::TrickScore too.)
#include <string>
#include <utility>

namespace mx {

struct TrickScore {
    TrickScore(std::string trick_, int score_, int flow, int execution, int style, int difficulty, int variety)
        : trick(std::move(trick_)),
          score(score_),
          flowPoints(flow),
          executionPoints(execution),
          stylePoints(style),
          difficultyPoints(difficulty),
          varietyPoints(variety) {}

    std::string trick;
    int score;
    int flowPoints;
    int executionPoints;
    int stylePoints;
    int difficultyPoints;
    int varietyPoints;
};

}  // namespace mx
