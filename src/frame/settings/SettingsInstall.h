#pragma once

namespace mx {

// Start-up of the settings popup, with the engine running: the template "PopupType.Settings" where none
// is registered (system, control and profile tabs with their slider controls), and a stand-in of the
// outside links (IExternalLinks) where the container has none. The audio switches are presentation's.
class SettingsInstall {
public:
    SettingsInstall() = delete;
    static void Install();
    // The popup's hierarchy, as the template builds it.
    static void RegisterTemplate();
};

}  // namespace mx
