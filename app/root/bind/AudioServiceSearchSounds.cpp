/*
 * Passes the opponent search's sound requests on to the container's AudioService, and drops them
 * silently when there is none.
 */
#include "app/root/bind/AudioServiceSearchSounds.h"

#include "src/frame/AllServices.h"
#include "src/presentation/audio/AudioService.h"

namespace mx::root {

namespace {

// The pointer is fetched for each call and not kept, so none is left over once GameRoot::Release
// clears the container. Callers must check for null.
AudioService* Audio() {
    return AllServices::Container().Single<AudioService>();
}

}  // namespace

void AudioServiceSearchSounds::PlaySound(const std::string& name) {
    if (AudioService* audio = Audio()) audio->PlaySound(name);
}

void AudioServiceSearchSounds::MakePlaylistLoud() {
    if (AudioService* audio = Audio()) audio->MakePlaylistLoud();
}

void AudioServiceSearchSounds::MakePlaylistQuite() {
    if (AudioService* audio = Audio()) audio->MakePlaylistQuite();
}

void AudioServiceSearchSounds::MakeBusLoud(const std::string& bus) {
    if (AudioService* audio = Audio()) audio->MakeBusLoud(bus);
}

void AudioServiceSearchSounds::MakeBusQuite(const std::string& bus, bool stopAfterFade) {
    if (AudioService* audio = Audio()) audio->MakeBusQuite(bus, stopAfterFade);
}

}  // namespace mx::root
