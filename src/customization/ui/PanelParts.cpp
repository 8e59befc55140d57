/*
 * Makes, finds, copies and removes the objects the panels consist of. A template is built once and
 * kept inactive, Copy makes the visible entries beside it, and DestroyAll clears them before the
 * next set is made.
 */
#include "src/customization/ui/PanelParts.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/frame/lists/UICarouselItem.h"

namespace mx::panel_parts {

std::string Lower(std::string s) {
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

engine::GameObject* Part(const std::string& name, engine::Transform* parent) {
    return engine::RectTransform::Create(name, parent)->gameObject();
}

engine::GameObject* ChildNamed(engine::GameObject& go, const std::string& name) {
    engine::Transform* child = go.transform()->Find(name);
    return child != nullptr ? child->gameObject() : nullptr;
}

// Entries that are already gone are skipped, and the list ends empty, ready to be filled again.
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& entries) {
    for (auto& ref : entries)
        if (engine::GameObject* go = ref.Get()) engine::Object::DestroyImmediate(go);
    entries.clear();
}

engine::GameObject* Copy(engine::GameObject& mouldset, const std::string& label) {
    // The copy goes under the template's own parent, so it lands in the same row.
    engine::GameObject* copy = engine::Object::Instantiate(&mouldset, mouldset.transform()->parent());
    copy->set_name(mouldset.name() + "_" + label);
    // Only one text is set, so an entry's own label should come before any other, such as the one
    // on a lock's buy button.
    if (engine::Text* text = copy->GetComponentInChildren<engine::Text>(true)) text->set_text(label);
    // A copy of a hidden template starts hidden too.
    copy->SetActive(true);
    return copy;
}

engine::GameObject* ItemButtonMouldset(engine::Transform* parent) {
    engine::GameObject* button = Part("ItemSelectButton", parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    Part("Label", button->transform())->AddComponent<engine::Text>();
    button->SetActive(false);
    return button;
}

engine::GameObject* EntryMouldset(const std::string& name, engine::Transform* parent) {
    engine::GameObject* entry = Part(name, parent);
    entry->AddComponent<UICarouselItem>();
    Part("Label", entry->transform())->AddComponent<engine::Text>();
    Part("View", entry->transform())->AddComponent<engine::Image>();
    return entry;
}

}  // namespace mx::panel_parts
