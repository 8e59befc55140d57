#pragma once
// The kinds of a level trick target; each names the target class of the same name.
namespace mx {

enum class TargetType {
    SimpleTarget = 0,
    ScoresByTrick = 1,
    ScoresWholeLevel = 2,
    TimesDuringRace = 3,
    DurationByTrick = 4,
    DurationWholeLevel = 5,
};

// A label of a target container for whoever shows it; the target pass does not read it.
enum class DifficultyType { Easy = 0, Hard = 1 };

}  // namespace mx
