#include "src/levels/menus/TutorialItemUI.h"

namespace mx {

void TutorialItemUI::InitializeIteView(const TutorialItem& item) {
    if (engine::Text* name = _tuorialName.Get()) name->set_text(item.TuorialName);
    if (engine::Text* info = _additionalInfo.Get()) info->set_text(item.AdditionalInfo);
    if (engine::RawImage* preview = _tutorialPreview.Get()) preview->set_texture(item.TutorialPreview);
}

}  // namespace mx
