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

    // The least stand-ins, each registered only where nothing is: no customization controllers, a bike
    // selector of the default bike reading the stored applied bike, no additional animations, and no
    // customization panel (it stays null). For the start-up install, before the first scene.
    static void RegisterStandIns();
};

}  // namespace mx
