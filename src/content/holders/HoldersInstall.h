#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace mx {

class BundleGroupDownloadHandler;

// The content holders' start-up parts, for the composition root.
class HoldersInstall {
public:
    HoldersInstall() = delete;

    // The groups whose completion the start-game order waits for: the version list, the data files and
    // the main bundles (the version list queues the files, the content file the bundles, so each
    // completion is followed by the next item before the handler's check runs).
    static const std::vector<std::string>& MainGroups();

    // The menu's start-game order's wait on the main groups, on the order's object.
    static BundleGroupDownloadHandler* BuildMainGroupHandler(engine::GameObject& host);
    // Creates the holders kept across scene loads, in the order they wake: the version list (with the
    // download queue it registers with), the content, bundle, levels and tips holders, and the
    // bundle closer. Does nothing once they exist. Needs a running engine.
    static void EnsureHolders();
};

}  // namespace mx
