/*
 * Fills the practice list through the shared list builder and routes each start button to the fuel
 * check.
 */
#include "src/levels/menus/PracticePanelBuilder.h"

#include <string>

#include "engine/core/Debug.h"
#include "src/levels/menus/PracticeLoader.h"
#include "src/levels/menus/TutorialItemUI.h"

namespace mx {

void PracticePanelBuilder::Start() {
    // The lambda keeps its own copy of the reference and resolves it at each click, logging an
    // error when it yields nothing.
    engine::Ref<PracticeLoader> loader = _practiceLoader;
    _items = TutorialItemUI::BuildList(_tutorItemUIMouldset.Get(), _tutorialItems, this, [loader](int index) {
        if (PracticeLoader* practice = loader.Get()) {
            practice->LoadPractice(index);
        } else {
            engine::Debug::LogError("PracticePanelBuilder: no practice loader, practice " + std::to_string(index) +
                                    " not started");
        }
    });
}

}  // namespace mx
