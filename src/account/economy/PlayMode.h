#pragma once

namespace mx {

// The play modes of the levels catalogue. Declared with the economy, whose race costs go by play mode,
// below the content and levels code that use this same type.
enum class PlayMode { SinglePlayer = 0, Multiplayer = 1, Tutorial = 2, SpecialVesk = 3 };

}  // namespace mx
