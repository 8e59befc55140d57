#pragma once
// A bike's garage panel: the same four choice levels as the customize panel (items, brands, styles,
// palettes) without buy or apply buttons, so every palette press applies and stores at once. Every
// item, brand, style and palette of the bike is offered, hidden ones too; a style not owned is bought
// through its entry's own buy button. The brand and style carousels are the panel's own children and
// call the panel when an entry is selected.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/customization/ui/PanelChoices.h"

namespace mx {

class CustomiztionController;
class CustomizableItem;

class CustomizeUISelectBikePanel final : public engine::MonoBehaviour, public PanelChoices {
public:
    // A panel with all its parts and templates, inactive, under `parent` (may be null).
    static CustomizeUISelectBikePanel* Build(engine::Transform* parent);

    void OnDisable() override;

    void BuildPanel(CustomiztionController& controller);
    void OnItemSelectButtonClick(int index);
    void OnBrandSelectCarousel(int index);
    void OnStyleSelectCarousel(int index);
    void OnColorButtonClick(int index);
    // A press on a brand or style entry chooses nothing by itself: the selection does.
    void OnBrandPressed(int) {}
    void OnStylePressed(int) {}

    CustomiztionController* Controller() const { return CustomiztionController_.Get(); }
    CustomizableItem* CurrentItem() const;

    // The colour the picker shows: the model's own colour of the chosen item. No picker widget yet.
    engine::Color ColorPicker;
    engine::Ref<CustomiztionController> CustomiztionController_;

private:
    void MakeItemButtons();
};

}  // namespace mx
