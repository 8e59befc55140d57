#pragma once

namespace mx {

// The stored type of a synced preference.
enum class PreferenceType { Int = 0, Float = 1, String = 2 };

}  // namespace mx
