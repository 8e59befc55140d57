#include "src/customization/CustomizationInstall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/content/holders/LoadedMainJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"
#include "src/customization/controller/AllCustomizators.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/riding/RidingContent.h"

namespace mx {

void CustomizationInstall::ProvideHolder() {
    LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Equipments,
                                  []() -> ILoadedJson* { return LoadedEquipmentsJson::Instance(); });
}

void CustomizationInstall::EnsureCatalogue() {
    LoadedEquipmentsJson::Instance();
}

CustomiztionController* CustomizationInstall::BuildMenuGarage() {
    engine::GameObject* host = engine::GameObject::Create("Customization");
    auto* rider = engine::GameObject::Create("RiderCustomization")->AddComponent<CustomiztionController>();
    rider->_id = CustomiztionController::RiderId;
    auto* garage = engine::GameObject::Create("SelectBike")->AddComponent<SelectBikeController>();
    std::vector<std::string> rideable;
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) rideable.push_back(bike.id);
    for (const std::string& id : AllCustomizators::BikeIds()) {
        if (std::find(rideable.begin(), rideable.end(), id) == rideable.end()) continue;
        BikeItem bike;
        bike.Id = id;
        garage->Bikes.push_back(std::move(bike));
        auto* controller =
            engine::GameObject::Create("BikeCustomization_" + id)->AddComponent<CustomiztionController>();
        controller->_id = id;
    }
    // Last: its start finds every controller and the bike list.
    host->AddComponent<AllCustomizators>();
    return rider;
}

}  // namespace mx
