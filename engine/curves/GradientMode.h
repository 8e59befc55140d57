#pragma once

namespace engine {

// Blend interpolates between keys; Fixed takes the first key at or after the time.
enum class GradientMode { Blend, Fixed };

}  // namespace engine
