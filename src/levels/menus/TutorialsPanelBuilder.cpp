#include "src/levels/menus/TutorialsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/content/Loader.h"
#include "src/levels/menus/TutorialItemUI.h"

namespace mx {

void TutorialsPanelBuilder::Start() {
    TutorialItemUI* mouldset = _tutorItemUIMouldset.Get();
    if (mouldset == nullptr) return;
    for (std::size_t i = 0; i < _tutorialItems.size(); ++i) {
        engine::GameObject* copy =
            engine::Object::Instantiate(mouldset->gameObject(), mouldset->gameObject()->transform()->parent());
        auto* view = copy->GetComponent<TutorialItemUI>();
        if (view == nullptr) continue;
        view->InitializeIteView(_tutorialItems[i]);
        if (engine::Button* start = view->StartTutorialButton.Get()) {
            const int index = static_cast<int>(i);
            start->onClick.Add(engine::Delegate<void()>::Lambda(this, [index] {
                if (Loader* loader = Loader::Instance()) loader->LoadTutorial(index);
            }));
        }
        _items.emplace_back(view);
    }
    mouldset->gameObject()->SetActive(false);
}

}  // namespace mx
