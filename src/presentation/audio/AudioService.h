#pragma once
// The audio calls of the opponent-search screens: sounds by name, buses stopped by name, and the
// playlist and buses faded up over 1 s and down over 1.5 s.
#include <string>

#include "src/frame/IService.h"

namespace mx {

class AudioService final : public IService {
public:
    static constexpr float LoudSeconds = 1.0f;
    static constexpr float QuietSeconds = 1.5f;

    void PlaySound(const std::string& name);
    void StopSound(const std::string& bus);  // stops the bus of that name
    void MakePlaylistLoud();
    void MakePlaylistQuite();
    void MakeBusLoud(const std::string& bus);
    void MakeBusQuite(const std::string& bus, bool stopAfterFade);
};

}  // namespace mx
