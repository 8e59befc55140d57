#include "src/customization/CustomizationInstall.h"

#include "src/content/holders/LoadedMainJson.h"
#include "src/customization/catalogue/LoadedEquipmentsJson.h"

namespace mx {

void CustomizationInstall::ProvideHolder() {
    LoadedMainJson::ProvideHolder(LoadedMainJson::Holder::Equipments,
                                  []() -> ILoadedJson* { return LoadedEquipmentsJson::Instance(); });
}

void CustomizationInstall::EnsureCatalogue() {
    LoadedEquipmentsJson::Instance();
}

}  // namespace mx
