#pragma once

namespace mx {

// The tuning holder's and the start-up checks' start-up parts, for the composition root.
class TuningInstall {
public:
    TuningInstall() = delete;

    // The version list's slot of the tuning holder.
    static void ProvideHolder();
    // The splash scene's objects: the three checks and the beta notice (switched off).
    static void AddStartupChecks();
};

}  // namespace mx
