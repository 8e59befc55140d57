#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/menus/TutorialItem.h"

namespace mx {

class PracticeLoader;
class TutorialItemUI;

// The foam-pit practice's list of practice scenes: one view per item, in order, built once at start
// (the template is hidden afterwards). A start button asks the foam-pit's loader for that index, so
// every scene of the list starts only with the fuel of one FMX practice race, like the entry itself.
class PracticePanelBuilder : public engine::MonoBehaviour {
public:
    PracticePanelBuilder() = default;
    PracticePanelBuilder(const PracticePanelBuilder&) = default;

    engine::Ref<TutorialItemUI> _tutorItemUIMouldset;
    std::vector<TutorialItem> _tutorialItems;
    // The fuel-checked start; without one the list starts nothing.
    engine::Ref<PracticeLoader> _practiceLoader;

    const std::vector<engine::Ref<TutorialItemUI>>& Items() const { return _items; }

    void Start() override;

private:
    std::vector<engine::Ref<TutorialItemUI>> _items;
};

}  // namespace mx
