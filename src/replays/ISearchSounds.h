#pragma once
// What the opponent search needs of the audio (the audio service owns it): named sounds, buses
// stopped by name, and the music playlist and buses faded up or down.
#include <string>

namespace mx {

class ISearchSounds {
public:
    virtual ~ISearchSounds() = default;
    virtual void PlaySound(const std::string& name) = 0;
    virtual void MakePlaylistLoud() = 0;
    virtual void MakePlaylistQuite() = 0;
    virtual void MakeBusLoud(const std::string& bus) = 0;
    virtual void MakeBusQuite(const std::string& bus, bool stopAfterFade) = 0;
};

}  // namespace mx
