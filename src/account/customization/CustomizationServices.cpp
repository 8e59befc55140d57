#include "src/account/customization/CustomizationServices.h"

#include "src/account/customization/standin/StandinAdditionalAnimations.h"
#include "src/account/customization/standin/StandinAllCustomizators.h"
#include "src/account/customization/standin/StandinBikeSelector.h"
#include "src/frame/AllServices.h"

namespace mx {

namespace {

template <class TService, class TStandin>
void RegisterWhenAbsent() {
    AllServices& container = AllServices::Container();
    if (container.Single<TService>() != nullptr) return;
    container.RegisterSingle<TService>(std::shared_ptr<TService>(std::make_shared<TStandin>()));
}

}  // namespace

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
    RegisterWhenAbsent<IAllCustomizators, standin::StandinAllCustomizators>();
    RegisterWhenAbsent<IBikeSelectorServerAdapter, standin::StandinBikeSelector>();
    RegisterWhenAbsent<IAdditionalAnimationsServerAdapter, standin::StandinAdditionalAnimations>();
}

}  // namespace mx
