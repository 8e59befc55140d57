#pragma once

#include <string>
#include <vector>

namespace mx {

// The content holders' part of the game's start-up, run once before the first scene (after
// ContentInstall::Install or before it; either way the holders' services win over its stand-ins):
// - the service container answers the bundle catalogue's state and first read, and the loading tips,
//   from the holders, bringing them up on first use;
// - the splash brings them up too, should nothing have asked yet;
// - the menu's start-game order waits on a BundleGroupDownloadHandler of the main groups in place of
//   the stand-in that served until the download queue and this handler existed.
class HoldersInstall {
public:
    HoldersInstall() = delete;

    // The groups whose completion the start-game order waits for: the version list, the data files and
    // the main bundles (the version list queues the files, the content file the bundles, so each
    // completion is followed by the next item before the handler's check runs).
    static const std::vector<std::string>& MainGroups();

    static void Install();
    // Creates the holders kept across scene loads, in the order they wake: the version list (with the
    // download queue it registers with), the content, bundle, levels and tips holders, and the
    // bundle closer. Does nothing once they exist. Needs a running engine.
    static void EnsureHolders();
};

}  // namespace mx
