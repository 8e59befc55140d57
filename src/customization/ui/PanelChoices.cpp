/*
 * Builds the templates for locks and palette buttons and fills the copies made from them. The two
 * halves meet only through child names: ShowStyle finds "Locked" and "BuyButton_clck" by the names
 * AddLock gave them, and a child it can't find is passed over silently, so a name must change in
 * both places.
 */
#include "src/customization/ui/PanelChoices.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/customization/model/CustomizableStyle.h"

namespace mx {

using namespace panel_parts;

void PanelChoices::BuildColours(engine::Transform* at, bool selectedMark) {
    engine::GameObject* colors = Part("ColorsPanel", at);
    ColorsPanel = colors;
    engine::GameObject* row = Part("ColorsButtons", colors->transform());
    engine::GameObject* color = Part("ColorButton", row->transform());
    color->AddComponent<engine::Button>();
    Part("Label", color->transform())->AddComponent<engine::Text>();
    Part("View", color->transform())->AddComponent<engine::Image>();
    if (selectedMark) Part("Selected", color->transform())->AddComponent<engine::Image>();
    // The template stays hidden; Copy switches on each button made from it.
    color->SetActive(false);
    ColorsItemMouldset = color;
}

engine::GameObject* PanelChoices::AddLock(engine::GameObject& entry) {
    engine::GameObject* locked = Part("Locked", entry.transform());
    engine::GameObject* buy = Part("BuyButton_clck", locked->transform());
    buy->AddComponent<engine::Button>();
    Part("Label", buy->transform())->AddComponent<engine::Text>();
    return locked;
}

engine::GameObject* PanelChoices::ShowStyle(engine::GameObject& entry, const CustomizableStyle& style,
                                            std::function<void()> buy) {
    if (engine::GameObject* view = ChildNamed(entry, "View"))
        if (auto* image = view->GetComponent<engine::Image>()) image->set_sprite(style.StylePreview());
    engine::GameObject* locked = ChildNamed(entry, "Locked");
    if (locked == nullptr) return nullptr;
    // Set either way, so the entry does not depend on the state its template was copied in.
    locked->SetActive(!style.IsBought());
    if (engine::GameObject* button = ChildNamed(*locked, "BuyButton_clck")) {
        if (engine::Text* label = button->GetComponentInChildren<engine::Text>(true))
            label->set_text("BUY: " + std::to_string(style.Cost()));
        auto* press = button->GetComponent<engine::Button>();
        // Clears earlier handlers, so filling the same entry twice still buys once per press.
        press->onClick.RemoveAll();
        press->onClick.Add(std::move(buy));
    }
    return locked;
}

engine::GameObject* PanelChoices::MakeColourButtons(const CustomizableStyle& style,
                                                    const std::function<void(int)>& press) {
    // Done before the template check, so the previous style's buttons go even when no new ones can
    // be made.
    DestroyAll(ColorsButtons);
    engine::GameObject* mouldset = ColorsItemMouldset.Get();
    if (mouldset == nullptr) return nullptr;
    mouldset->SetActive(false);
    for (int p = 0; p < style.PalettesLength(); ++p) {
        engine::GameObject* button = Copy(*mouldset, style.GetPalette(p)->Names.PaletteName);
        // Both are captured by value: the button outlives this call and the caller's function
        // object, and each button needs its own index.
        button->GetComponent<engine::Button>()->onClick.Add([press, p] { press(p); });
        ColorsButtons.emplace_back(button);
    }
    return mouldset;
}

}  // namespace mx
