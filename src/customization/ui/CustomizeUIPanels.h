#pragma once
// The customize panels as the first rider setup reaches them: a choice made there becomes the current
// one of the panel whose controller owns the item.
#include "src/account/customization/ICustomizeUIPanel.h"

namespace mx {

class CustomizeUIPanels final : public ICustomizeUIPanel {
public:
    void SetCurrentIndexesFromApplyed(const ICustomizableItem& item) override;
};

}  // namespace mx
