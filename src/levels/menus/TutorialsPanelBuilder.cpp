/*
 * Reads the tutorial texts into items and builds the clickable list from them. Start uses whatever
 * _tutorialItems holds at that moment, so the items must be set before it runs.
 */
#include "src/levels/menus/TutorialsPanelBuilder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "src/content/Loader.h"
#include "src/levels/menus/TutorialItemUI.h"

namespace mx {

std::vector<TutorialItem> TutorialsPanelBuilder::ItemsFromLoader() {
    std::vector<TutorialItem> items;
    for (const std::string& scene : Loader::TutorialScenes()) {
        const auto text = engine::Resources::Load<engine::TextAsset>("Tutorial/" + scene);
        // Parsing with exceptions off turns malformed text into a value that is not an object, so
        // it takes the same fallback as missing content.
        const nlohmann::json d = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
        // The name starts as the scene name, which stays unless a string title replaces it.
        TutorialItem item{scene, std::string(), nullptr, nullptr};
        if (d.is_object() && d.contains("Title") && d["Title"].is_string()) {
            item.TuorialName = d["Title"].get<std::string>();
        } else {
            engine::Debug::LogWarning("Tutorial list: no \"Title\" in the content of " + scene +
                                      "; its scene name stands for it");
        }
        // A missing line stays empty, without a warning.
        if (d.is_object() && d.contains("Info") && d["Info"].is_string())
            item.AdditionalInfo = d["Info"].get<std::string>();
        items.push_back(std::move(item));
    }
    return items;
}

void TutorialsPanelBuilder::Start() {
    _items = TutorialItemUI::BuildList(_tutorItemUIMouldset.Get(), _tutorialItems, this, [](int index) {
        if (Loader* loader = Loader::Instance()) loader->LoadTutorial(index);
    });
}

}  // namespace mx
