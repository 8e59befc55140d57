/*
 * Checks the fuel before a practice scene is requested and then takes one of two ways. With enough
 * fuel the index goes to Loader; otherwise the low-fuel popup is prepared and shown, and its yes
 * button leads to the shop. Nothing is spent here, only compared with the cost.
 */
#include "src/levels/menus/PracticeLoader.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/Singleton.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/TwinablePopup.h"
#include "src/levels/ICurrencyAccounts.h"
#include "src/levels/menus/DivisionCardRules.h"

namespace mx {

namespace {

// Accepts a game object or a component, and for a component switches its whole game object. Null
// matches neither cast and is ignored.
void ShowObject(engine::Object* target, bool shown) {
    if (auto* go = dynamic_cast<engine::GameObject*>(target)) {
        go->SetActive(shown);
    } else if (auto* component = dynamic_cast<engine::Component*>(target)) {
        component->gameObject()->SetActive(shown);
    }
}

}  // namespace

bool PracticeLoader::LoadPractice(int index) {
    const int cost = CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, LevelDisciplineMode::FMX, true);
    auto* accounts = AllServices::Container().Single<ICurrencyAccounts>();
    // A missing account service counts as too little fuel, so it also leads to the popup.
    const bool enough = accounts != nullptr && accounts->CanSpend(CurrencyType::Fuel, cost);
    engine::Debug::Log(std::string("enough_fuel ") + (enough ? "True" : "False"));
    if (enough) {
        if (Loader* loader = Loader::Instance()) loader->LoadPractice(index);
        return true;
    }
    engine::Debug::Log("!enough_fuel");
    auto* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return false;
    // Must come before ShowPopup, or the new popup would be closed too.
    popups->CloseAllPopups();
    StandardPopupData data;
    data.OptionalCallbacks = {
        [](engine::Object* target) { DivisionCardRules::WriteText(target, "LOW FUEL"); },
        [](engine::Object* target) { ShowObject(target, false); },
        [](engine::Object* target) { ShowObject(target, true); },
    };
    data.YesButtonCallback = [] {
        // The shop is looked up at the click, not when the popup is prepared.
        if (auto* shop = AllServices::Container().Single<ICurrencyShopGate>())
            shop->OpenCurrencyShop(ICurrencyShopGate::FuelTab);
    };
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::LowOnRefill), false),
                      std::move(data));
    return false;
}

}  // namespace mx
