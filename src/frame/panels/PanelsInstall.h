#pragma once

namespace engine {
class RectTransform;
}

namespace mx {

// The view builders of the language list, for the composition root.
class PanelsInstall {
public:
    PanelsInstall() = delete;

    // Fills a place with the language list: one toggle (flag and the language's own name) per language of
    // the texts, stacked 50 units apart.
    static void AddLanguageList(engine::RectTransform* place);
};

}  // namespace mx
