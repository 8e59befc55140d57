#pragma once

#include <string>
#include <vector>

#include "src/account/protocol/Preference.h"

namespace mx {

// One customizable item of a customization controller (a jersey, a butt patch, a fender...).
class ICustomizableItem {
public:
    virtual ~ICustomizableItem() = default;
    virtual std::string Name() const = 0;
    // Nothing for a ghost controller; otherwise the preferences of every palette end point of every
    // style of every brand, then three Int preferences for the applied brand, style and end point
    // (stored values as decimal text; all three empty unless all three keys are stored).
    virtual std::vector<Preference> GetPreferences() const = 0;
    // The applied choice, read by the customization panel.
    virtual int AppliedBrandIndex() const = 0;
    virtual int AppliedStyleIndex() const = 0;
    virtual int AppliedEndPointIndex() const = 0;
};

}  // namespace mx
