#pragma once

#include <memory>

#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/account/customization/ICustomizeUIPanel.h"

namespace mx {

// Where the account side and the menu find the scene's customization, garage and animation objects.
// The composition root registers them in the service container under these interfaces (stand-ins until
// customization exists). Each getter answers the registered object or null; use it at once.
class CustomizationServices {
public:
    CustomizationServices() = delete;

    static IAllCustomizators* AllCustomizators();
    static IBikeSelectorServerAdapter* BikeSelectorServerAdapter();
    static IAdditionalAnimationsServerAdapter* AdditionalAnimationsServerAdapter();
    static ICustomizeUIPanel* CustomizeUIPanel();
};

}  // namespace mx
