/*
 * Builds the language list's object tree in code: group, layout and panel sit on the place itself,
 * and one inactive row under it serves as the template. The widths come from the place's size at
 * the time of the call, so that size must be set beforehand.
 */
#include "src/frame/panels/PanelsInstall.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/frame/panels/LanguagePanel.h"
#include "src/frame/panels/LanguageToggle.h"

namespace mx {

void PanelsInstall::AddLanguageList(engine::RectTransform* place) {
    if (place == nullptr) return;
    engine::GameObject* list = place->gameObject();
    auto* group = list->AddComponent<engine::ToggleGroup>();
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep their own height of RowHeight, which the panel relies on when it computes the
    // list's height.
    layout->set_childControlHeight(false);
    layout->set_childForceExpandHeight(false);
    layout->set_childAlignment(engine::TextAnchor::UpperCenter);

    engine::RectTransform* row = engine::RectTransform::Create("LanguageToggle", place);
    row->set_sizeDelta({place->sizeDelta().x, LanguagePanel::RowHeight});
    row->gameObject()->SetActive(false);  // the template: the list makes the rows
    row->gameObject()->AddComponent<engine::Image>();
    auto* toggle = row->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    engine::RectTransform* flag = engine::RectTransform::Create("Flag", row);
    flag->set_sizeDelta({60, 40});
    // With centred anchors and a width of 400 this is -200 + 40 = -160, so the 60-wide flag spans
    // -190 to -130.
    flag->set_anchoredPosition({-place->sizeDelta().x / 2.0f + 40.0f, 0});
    auto* flagImage = flag->gameObject()->AddComponent<engine::RawImage>();
    // The flag and the label ignore raycasts, so a press on them reaches the row's own image and
    // its toggle.
    flagImage->set_raycastTarget(false);
    engine::RectTransform* name = engine::RectTransform::Create("Name", row);
    name->set_sizeDelta({place->sizeDelta().x - 120.0f, LanguagePanel::RowHeight});
    // At the same width of 400 the name is 280 wide and spans -100 to 180, clear of the flag.
    name->set_anchoredPosition({40, 0});
    auto* label = name->gameObject()->AddComponent<engine::SdfText>();
    label->set_raycastTarget(false);
    auto* language = row->gameObject()->AddComponent<LanguageToggle>();
    language->_toggle = toggle;
    language->_flag = flagImage;
    language->_langText = label;

    auto* panel = list->AddComponent<LanguagePanel>();
    // These links must be set before the panel's Start runs, since SpawnToggles reads them there.
    panel->_root = place->transform();
    panel->_toggleGroup = group;
    panel->_toggleMouldset = language;
}

}  // namespace mx
