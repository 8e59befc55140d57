#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

namespace mx {

// The settings popup's view builder, for the composition root.
class SettingsInstall {
public:
    SettingsInstall() = delete;
    // Fills a place of a page of the popup (the language list on the system tab).
    using PageBuilder = std::function<void(engine::RectTransform* place)>;

    // The template "PopupType.Settings" (system, control and profile tabs with their slider controls, the
    // labels in the current language), unless one is registered already; with a builder, the system tab
    // gets a language title and a place that the builder fills.
    static void RegisterTemplate(PageBuilder addToSystemPage = {});
};

}  // namespace mx
