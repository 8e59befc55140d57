/*
 * Forwards each call to the static audio middleware and keeps no state of its own. Loud fades aim
 * at volume 1 and quiet ones at 0.
 */
#include "src/presentation/audio/AudioService.h"

#include "engine/audio/AudioMiddleware.h"

namespace mx {

using engine::AudioMiddleware;

void AudioService::PlaySound(const std::string& name) {
    AudioMiddleware::PlaySound(name, 1.0f);
}
void AudioService::StopSound(const std::string& bus) {
    AudioMiddleware::StopBus(bus);
}
void AudioService::MakePlaylistLoud() {
    AudioMiddleware::FadePlaylistToVolume(1.0f, LoudSeconds);
}
// Asks for a fade to 0 and no stop, so MakePlaylistLoud can raise the volume again; MakeBusQuite
// leaves that choice to its caller.
void AudioService::MakePlaylistQuite() {
    AudioMiddleware::FadePlaylistToVolume(0.0f, QuietSeconds);
}
void AudioService::MakeBusLoud(const std::string& bus) {
    AudioMiddleware::FadeBusToVolume(bus, 1.0f, LoudSeconds);
}
void AudioService::MakeBusQuite(const std::string& bus, bool stopAfterFade) {
    AudioMiddleware::FadeBusToVolume(bus, 0.0f, QuietSeconds, stopAfterFade);
}

}  // namespace mx
