#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/levels/menus/TutorialItem.h"

namespace mx {

class TutorialItemUI;

// The tutorial list: one view per item, in order, whose start button asks the scene loader for the
// tutorial of that index (the loader marks the run as a tutorial and runs that index's entry). Built
// once, at start; the template is hidden afterwards.
class TutorialsPanelBuilder : public engine::MonoBehaviour {
public:
    TutorialsPanelBuilder() = default;
    TutorialsPanelBuilder(const TutorialsPanelBuilder&) = default;

    engine::Ref<TutorialItemUI> _tutorItemUIMouldset;
    std::vector<TutorialItem> _tutorialItems;

    const std::vector<engine::Ref<TutorialItemUI>>& Items() const { return _items; }

    void Start() override;

private:
    std::vector<engine::Ref<TutorialItemUI>> _items;
};

}  // namespace mx
