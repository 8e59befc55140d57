#pragma once

#include "src/replays/ISearchSounds.h"

namespace mx::root {

// The opponent search's sounds through the container's audio service (looked up at each call).
class AudioServiceSearchSounds final : public ISearchSounds {
public:
    void PlaySound(const std::string& name) override;
    void MakePlaylistLoud() override;
    void MakePlaylistQuite() override;
    void MakeBusLoud(const std::string& bus) override;
    void MakeBusQuite(const std::string& bus, bool stopAfterFade) override;
};

}  // namespace mx::root
