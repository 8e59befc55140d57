#include "app/root/compose/Compose.h"

#include "app/root/RootComposition.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/customization/CustomizationInstall.h"
#include "src/customization/RiderSetupServices.h"
#include "src/customization/controller/SceneCustomizators.h"
#include "src/customization/garage/BikeSelectorServerAdapter.h"
#include "src/customization/prefs/AppliedBikePreference.h"
#include "src/customization/prefs/CataloguePlayerRig.h"
#include "src/customization/prefs/GhostRigDresser.h"
#include "src/customization/ui/CustomizeUIPanels.h"
#include "src/frame/AllServices.h"
#include "src/frame/setup/IRiderSetupServices.h"
#include "src/levels/IAppliedBike.h"
#include "src/replays/IBikeCatalog.h"
#include "src/replays/IGhostDresser.h"
#include "src/replays/IPlayerRig.h"

namespace mx::root {

// What is built of customization: the catalogue holder, the scene's controllers and the game's bikes, the
// garage's synced bikes, the applied bike, the player's customization as the replays read it, the ghost's dress-up and
// the first rider setup's services.
void ComposeCustomization(AllServices& c) {
    CustomizationInstall::ProvideHolder();
    auto customizators = std::make_shared<SceneCustomizators>();
    Put<IAllCustomizators>(c, std::static_pointer_cast<IAllCustomizators>(customizators));
    Put<IBikeCatalog>(c, std::static_pointer_cast<IBikeCatalog>(customizators));
    Put<IBikeSelectorServerAdapter>(c, Make<IBikeSelectorServerAdapter, BikeSelectorServerAdapter>());
    Put<IAppliedBike>(c, Make<IAppliedBike, AppliedBikePreference>());
    Put<IPlayerRig>(c, Make<IPlayerRig, CataloguePlayerRig>());     // the customization a posted replay carries
    Put<IGhostDresser>(c, Make<IGhostDresser, GhostRigDresser>());  // the ghost template's dress-up
    Put<IRiderSetupServices>(c, Make<IRiderSetupServices, RiderSetupServices>());
    Put<ICustomizeUIPanel>(c, Make<ICustomizeUIPanel, CustomizeUIPanels>());  // the setup's choices reach the panels
}

}  // namespace mx::root
