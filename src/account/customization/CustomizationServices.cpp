#include "src/account/customization/CustomizationServices.h"

#include "src/account/customization/standin/StandinAdditionalAnimations.h"
#include "src/account/customization/standin/StandinAllCustomizators.h"
#include "src/account/customization/standin/StandinBikeSelector.h"
#include "src/frame/AllServices.h"

namespace mx {

IAllCustomizators* CustomizationServices::AllCustomizators() {
    return AllServices::Container().Single<IAllCustomizators>();
}

IBikeSelectorServerAdapter* CustomizationServices::BikeSelectorServerAdapter() {
    return AllServices::Container().Single<IBikeSelectorServerAdapter>();
}

IAdditionalAnimationsServerAdapter* CustomizationServices::AdditionalAnimationsServerAdapter() {
    return AllServices::Container().Single<IAdditionalAnimationsServerAdapter>();
}

ICustomizeUIPanel* CustomizationServices::CustomizeUIPanel() {
    return AllServices::Container().Single<ICustomizeUIPanel>();
}

void CustomizationServices::RegisterStandIns() {
    AllServices::Container().RegisterSingleWhenAbsent<IAllCustomizators, standin::StandinAllCustomizators>();
    AllServices::Container().RegisterSingleWhenAbsent<IBikeSelectorServerAdapter, standin::StandinBikeSelector>();
    AllServices::Container()
        .RegisterSingleWhenAbsent<IAdditionalAnimationsServerAdapter, standin::StandinAdditionalAnimations>();
}

}  // namespace mx
