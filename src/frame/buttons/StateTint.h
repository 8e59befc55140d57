#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace mx {

// The family's state tint in place of the toolkit's: every given graphic fades to the colour block's
// colour of the state (white for a state the block does not name), over its fade duration or at once.
struct StateTint {
    static void Apply(const std::vector<engine::Graphic*>& graphics, const engine::ColorBlock& colors,
                      engine::Selectable::SelectionState state, bool instant);
    // The active graphics of an object and its descendants, itself included.
    static std::vector<engine::Graphic*> ActiveGraphicsIn(engine::Component& owner);
};

}  // namespace mx
