#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace mx {

class BundleGroupDownloadHandler;
class UIGameUpdate;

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
    // The menu's content-update panel (UIGameUpdate): the checking panel, the download question with its
    // yes button, the main bundles' progress (a UIBundleLoader of "main3") and the try-again part a
    // stalled queue shows, whose button reloads the stalled item.
    // The menu's content-update view. The menu shows it when the main groups' handler reports an item
    // queued (the view picks its panel as it is enabled) and hides it when they have all arrived.
    static UIGameUpdate* BuildUpdatePanel(BundleGroupDownloadHandler* mainGroups);
    // Creates the holders kept across scene loads, in the order they wake: the version list (with the
    // download queue it registers with), the content, bundle, levels and tips holders, and the
    // bundle closer. Does nothing once they exist. Needs a running engine.
    static void EnsureHolders();
};

}  // namespace mx
