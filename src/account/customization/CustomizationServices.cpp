/*
 * Answers each getter with a fresh lookup in the shared service container, keyed by interface
 * type. No pointer is kept here between calls, so the next call follows whatever the container
 * then holds.
 */
#include "src/account/customization/CustomizationServices.h"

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

}  // namespace mx
