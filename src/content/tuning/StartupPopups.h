#pragma once
// The start-up checks' popups on the popup manager: the store offer and the server notice, both yes/no
// templates not kept for reuse; and the stop of every routine in the scene on a shutdown.
#include "src/content/tuning/IStartupPopups.h"

namespace mx {

class StartupPopups final : public IStartupPopups {
public:
    void ShowNewVersion(const std::string& neededText, const std::string& currentText,
                        std::function<void()> onYes) override;
    void ShowServerDisconnect() override;
    void StopAllRoutines() override;
};

}  // namespace mx
