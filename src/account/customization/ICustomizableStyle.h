#pragma once

#include <string>

namespace mx {

// One style of a brand of a customizable item, as the login sync and the bought set see it.
class ICustomizableStyle {
public:
    virtual ~ICustomizableStyle() = default;
    // The style-bought flag of its first palette end point.
    virtual bool IsBought() const = 0;
    // The first palette end point's unique style name followed by "_Bought".
    virtual std::string GetBoughtKey() const = 0;
    // Marks every palette end point bought; unless the controller is a ghost, records the bought key
    // (stored 1, added to the bought set) and uploads when saveOnServer is true.
    virtual void SetBought(bool saveOnServer) = 0;
};

}  // namespace mx
