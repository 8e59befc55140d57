#pragma once

namespace mx {

// The play modes of the levels catalogue. Declared with the content code because the scene loader
// builds race series before the levels code exists; the levels code uses this same type.
enum class PlayMode { SinglePlayer = 0, Multiplayer = 1, Tutorial = 2, SpecialVesk = 3 };

}  // namespace mx
