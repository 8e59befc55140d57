/*
 * Answers the first rider setup's questions from objects looked up in the scene, and dresses the
 * rider in a chosen style. Each lookup is done anew and a missing object gives false, so a scene
 * without it is a normal case. DressItem assigns the style through the controller first, then lets
 * the panel take its indexes from the slot as it now stands.
 */
#include "src/customization/RiderSetupServices.h"

#include <vector>

#include "engine/core/Object.h"
#include "src/account/customization/CustomizationServices.h"
#include "src/account/customization/ICustomizableItem.h"
#include "src/account/customization/ICustomizeUIPanel.h"
#include "src/account/customization/ICustomiztionController.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "src/account/profile/ProfileManager.h"
#include "src/content/DebugConfigs.h"

namespace mx {

bool RiderSetupServices::AutoCompleteRiderSetup() const {
    // Read without creating the switches' object where a scene has none.
    const DebugConfigs* configs = engine::Object::FindObjectOfType<DebugConfigs>();
    return configs != nullptr && configs->AutoCompliteRiderSetup();
}

bool RiderSetupServices::IsHaveSoc() const {
    const ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>();
    return profile != nullptr && profile->IsHaveSoc();
}

bool RiderSetupServices::GrantFirstCoins() {
    IncreaseCurrency* grants = IncreaseCurrency::Instance();
    return grants != nullptr && grants->FirstEnterAddCoins();
}

void RiderSetupServices::DressItem(engine::MonoBehaviour* rider, engine::MonoBehaviour* panel,
                                   const std::string& itemName, int style, int& itemIndex) {
    auto* controller = dynamic_cast<ICustomiztionController*>(rider);
    if (controller == nullptr || !controller->IsInitialize()) return;
    // The index is the caller's memory: a negative one is searched by name and written back, so
    // the next call skips the search.
    if (itemIndex < 0) itemIndex = controller->GetFirstItemIndexesByName(itemName);
    if (itemIndex < 0) return;
    // Style 2, for example, means brand 0, style 2, palette 0, applied and not just previewed.
    controller->AssignMaterial(itemIndex, 0, style, 0, true, true);
    const std::vector<ICustomizableItem*> items = controller->ItemsForCustomize();
    if (static_cast<std::size_t>(itemIndex) >= items.size()) return;
    ICustomizableItem* item = items[static_cast<std::size_t>(itemIndex)];
    ICustomizeUIPanel* customizePanel = dynamic_cast<ICustomizeUIPanel*>(panel);
    // A null panel, or one of another type, falls back on the registered customize panel.
    if (customizePanel == nullptr) customizePanel = CustomizationServices::CustomizeUIPanel();
    if (customizePanel != nullptr && item != nullptr) customizePanel->SetCurrentIndexesFromApplyed(*item);
}

}  // namespace mx
