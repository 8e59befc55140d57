#pragma once

namespace engine {

// Registers AudioSource and AudioListener for data templates. AudioSource fields:
// "clip" (WAV path), "volume", "pitch", "loop", "mute", "playOnAwake", "spatialBlend",
// "minDistance", "maxDistance", "dopplerLevel", "mixerGroup" (group of the main mixer).
void RegisterAudioComponentTypes();

}  // namespace engine
