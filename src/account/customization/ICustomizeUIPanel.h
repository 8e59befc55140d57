#pragma once

namespace mx {

class ICustomizableItem;

// The customization panel, kept in step with choices made elsewhere (the first rider setup).
class ICustomizeUIPanel {
public:
    virtual ~ICustomizeUIPanel() = default;
    // Takes the item's applied brand, style and end point indexes as the panel's current ones for it.
    virtual void SetCurrentIndexesFromApplyed(const ICustomizableItem& item) = 0;
};

}  // namespace mx
