#pragma once

namespace engine {

// Restart jumps back to the start each loop; Yoyo plays every other loop backwards;
// Incremental continues from where the previous loop ended, adding the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
