/*
 * Builds list entries by copying a template, filling each copy and wiring its start button to a
 * shared callback.
 */
#include "src/levels/menus/TutorialItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mx {

void TutorialItemUI::InitializeIteView(const TutorialItem& item) {
    // Each part of the view is optional; an unset reference just leaves that part out.
    if (engine::Text* name = _tuorialName.Get()) name->set_text(item.TuorialName);
    if (engine::Text* info = _additionalInfo.Get()) info->set_text(item.AdditionalInfo);
    if (engine::RawImage* preview = _tutorialPreview.Get()) preview->set_texture(item.TutorialPreview);
}

std::vector<engine::Ref<TutorialItemUI>> TutorialItemUI::BuildList(TutorialItemUI* mouldset,
                                                                   const std::vector<TutorialItem>& items,
                                                                   const engine::Object* owner,
                                                                   const std::function<void(int)>& start) {
    std::vector<engine::Ref<TutorialItemUI>> views;
    if (mouldset == nullptr) return views;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* copy =
            engine::Object::Instantiate(mouldset->gameObject(), mouldset->gameObject()->transform()->parent());
        auto* view = copy->GetComponent<TutorialItemUI>();
        if (view == nullptr) continue;
        view->InitializeIteView(items[i]);
        if (engine::Button* button = view->StartTutorialButton.Get()) {
            // The index is the item's position, not the view's, so a skipped copy shifts nothing:
            // if item 1 is skipped, item 2 still starts 2.
            const int index = static_cast<int>(i);
            // The lambda copies `start`, which is only a reference here and may be gone by the
            // time of the click.
            button->onClick.Add(engine::Delegate<void()>::Lambda(owner, [start, index] { start(index); }));
        }
        views.emplace_back(view);
    }
    // Hidden after the loop, so no copy is taken from an inactive template.
    mouldset->gameObject()->SetActive(false);
    return views;
}

}  // namespace mx
