#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "src/customization/model/CustomizableStyle.h"

namespace mx {

// One brand offered for an item, with its styles in catalogue order.
struct CustomizableBrand {
    std::string BrandName;
    std::shared_ptr<engine::Sprite> BrandPreview;
    std::vector<std::shared_ptr<CustomizableStyle>> Styles;

    bool IsDisName() const { return BrandName == "dis"; }
    // Visible when any of its styles is.
    bool IsVisible() const {
        for (const auto& style : Styles)
            if (style->IsVisible()) return true;
        return false;
    }
};

}  // namespace mx
