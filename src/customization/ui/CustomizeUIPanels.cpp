/*
 * Hands the item to the panel whose controller holds that very object: items are matched by
 * address, not by name or content, and a panel that has no controller yet is skipped.
 */
#include "src/customization/ui/CustomizeUIPanels.h"

#include "engine/core/Object.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/ui/CustomizeUIPanel.h"

namespace mx {

void CustomizeUIPanels::SetCurrentIndexesFromApplyed(const ICustomizableItem& item) {
    for (CustomizeUIPanel* panel : engine::Object::FindObjectsOfType<CustomizeUIPanel>(true)) {
        const CustomiztionController* controller = panel->Controller();
        if (controller == nullptr) continue;
        for (const auto& own : controller->Items)
            if (own.get() == &item) panel->SetCurrentIndexesFromApplyed(item);
    }
}

}  // namespace mx
