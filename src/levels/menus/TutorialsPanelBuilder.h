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

    // One item per scene of the loader's tutorial list, in its order: the title and line of each from
    // that scene's content ("Tutorial/<scene>", keys "Title" and "Info"); the scene's name when the
    // content has none.
    static std::vector<TutorialItem> ItemsFromLoader();

    void Start() override;

private:
    std::vector<engine::Ref<TutorialItemUI>> _items;
};

}  // namespace mx
