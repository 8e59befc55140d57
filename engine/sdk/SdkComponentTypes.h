#pragma once

namespace engine {

// Registers the in-level ad placements "InLevelBanner" and "InLevelVideo" for data templates.
void RegisterSdkComponentTypes();

}  // namespace engine
