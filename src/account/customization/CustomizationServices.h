#pragma once

#include <memory>

#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/account/customization/ICustomizeUIPanel.h"

namespace mx {

// Where the account side and the menu find the scene's customization, garage and animation objects.
// The implementations register themselves in the service container under these interfaces, components
// by pointer (a destroyed one reads as absent), e.g. in Awake:
//     AllServices::Container().RegisterSingle<IBikeSelectorServerAdapter>(this);
// Each getter answers the registered object or null when there is none; use it at once.
class CustomizationServices {
public:
    CustomizationServices() = delete;

    static IAllCustomizators* AllCustomizators();
    static IBikeSelectorServerAdapter* BikeSelectorServerAdapter();
    static IAdditionalAnimationsServerAdapter* AdditionalAnimationsServerAdapter();
    static ICustomizeUIPanel* CustomizeUIPanel();
};

}  // namespace mx
