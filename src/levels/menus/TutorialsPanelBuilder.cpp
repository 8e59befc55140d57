#include "src/levels/menus/TutorialsPanelBuilder.h"

#include "src/content/Loader.h"
#include "src/levels/menus/TutorialItemUI.h"

namespace mx {

void TutorialsPanelBuilder::Start() {
    _items = TutorialItemUI::BuildList(_tutorItemUIMouldset.Get(), _tutorialItems, this, [](int index) {
        if (Loader* loader = Loader::Instance()) loader->LoadTutorial(index);
    });
}

}  // namespace mx
