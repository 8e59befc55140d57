#pragma once
// The game's whole audio content written into one folder: the WAV files, the middleware's content
// file (sound groups, buses, playlists) and the engine sound table (clips per sound kind for the
// four-stroke and the two-stroke engine).
#include <string>

namespace tools::soundsynth {

constexpr const char* kMiddlewareFile = "AudioContent.json";
constexpr const char* kEngineTableFile = "EngineSounds.json";

// False with a reason when a file cannot be written.
bool WriteAudioContent(const std::string& folder, std::string* error);

}  // namespace tools::soundsynth
