#pragma once

namespace mx {

// The settings popup's view builder, for the composition root.
class SettingsInstall {
public:
    SettingsInstall() = delete;
    // The template "PopupType.Settings" (system, control and profile tabs with their slider controls),
    // unless one is registered already.
    static void RegisterTemplate();
};

}  // namespace mx
