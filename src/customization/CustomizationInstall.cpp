#include "src/customization/CustomizationInstall.h"

#include <memory>

#include "src/account/customization/IAdditionalAnimationsServerAdapter.h"
#include "src/account/customization/IAllCustomizators.h"
#include "src/account/customization/IBikeSelectorServerAdapter.h"
#include "src/customization/RiderSetupServices.h"
#include "src/customization/standin/StandinAdditionalAnimations.h"
#include "src/customization/standin/StandinAllCustomizators.h"
#include "src/customization/standin/StandinAppliedBike.h"
#include "src/customization/standin/StandinBikeCatalog.h"
#include "src/customization/standin/StandinBikeSelector.h"
#include "src/customization/standin/StandinPlayerRig.h"
#include "src/frame/AllServices.h"
#include "src/replays/ReplayNeighbours.h"

namespace mx {

void CustomizationInstall::Install() {
    AllServices::Container().RegisterSingle<IRiderSetupServices>(
        std::shared_ptr<IRiderSetupServices>(std::make_shared<RiderSetupServices>()));
    RegisterStandIns();
}

void CustomizationInstall::RegisterStandIns() {
    AllServices& container = AllServices::Container();
    container.RegisterSingleWhenAbsent<IAllCustomizators, standin::StandinAllCustomizators>();
    container.RegisterSingleWhenAbsent<IBikeSelectorServerAdapter, standin::StandinBikeSelector>();
    container.RegisterSingleWhenAbsent<IAdditionalAnimationsServerAdapter, standin::StandinAdditionalAnimations>();
    SetReplayNeighbours();
}

void CustomizationInstall::SetReplayNeighbours() {
    ReplayNeighbours::SetBikeCatalog(std::make_shared<standin::StandinBikeCatalog>());
    ReplayNeighbours::SetAppliedBike(std::make_shared<standin::StandinAppliedBike>());
    ReplayNeighbours::SetPlayerRig(std::make_shared<standin::StandinPlayerRig>());
}

}  // namespace mx
