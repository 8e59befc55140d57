#pragma once

namespace mx {

// The disciplines of a level. Declared here, below the levels code, because the game service's
// records already carry them; the levels code uses this same type.
enum class LevelDisciplineMode { None = -1, MX = 0, FMX = 1, SX = 2, SS = 3 };

// "MX", "FMX", "SX", "SS" or "None" (also for a value outside the list).
inline const char* ToString(LevelDisciplineMode mode) {
    switch (mode) {
        case LevelDisciplineMode::MX:
            return "MX";
        case LevelDisciplineMode::FMX:
            return "FMX";
        case LevelDisciplineMode::SX:
            return "SX";
        case LevelDisciplineMode::SS:
            return "SS";
        case LevelDisciplineMode::None:
            return "None";
    }
    return "None";
}

}  // namespace mx
