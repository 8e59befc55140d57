#pragma once

namespace mx {

// The rewards subsystem is not built yet: the currency shop is a stand-in popup that opens on the asked
// tab. Once at start-up, after the economy's install and before the first scene.
class RewardsInstall {
public:
    RewardsInstall() = delete;

    // Puts the stand-in shop in place of the economy's log-only gate (or of nothing), and its template.
    static void RegisterStandIns();
};

}  // namespace mx
