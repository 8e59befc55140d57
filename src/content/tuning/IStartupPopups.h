#pragma once
// The popups the start-up checks raise, and the stop of the running routines on a shutdown; the
// scene's popup templates answer them in the game, stand-ins in tests.
#include <functional>
#include <string>

namespace mx {

class IStartupPopups {
public:
    virtual ~IStartupPopups() = default;
    // The store offer: texts for the needed and the current version; onYes opens the store page.
    virtual void ShowNewVersion(const std::string& neededText, const std::string& currentText,
                                std::function<void()> onYes) = 0;
    virtual void ShowServerDisconnect() = 0;
    // Every step routine of every active component in the scene.
    virtual void StopAllRoutines() = 0;
};

}  // namespace mx
