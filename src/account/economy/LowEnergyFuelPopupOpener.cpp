#include "src/account/economy/LowEnergyFuelPopupOpener.h"

#include "src/account/economy/ui/LowEnergyFuelPopup.h"
#include "engine/core/Template.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

void LowEnergyFuelPopupOpener::ShowLowFuelEnergy() {
    // Templates belong to the running engine; ours joins it on first use unless a scene gave one.
    const std::string name = PopupDictioary::TemplateName(PopupType::LowFuelEnergy);
    if (!engine::Template::Find(name))
        engine::Template::Register(name, [] { return LowEnergyFuelPopup::BuildTemplate(); });
    auto* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    popups->ShowPopup(PopupInfo<LowEnergyFuelPopup>(popups->GetPopupByType(PopupType::LowFuelEnergy), false));
}

}  // namespace mx
