/*
 * Raises the low-refill, shop, login and loader popups for whoever asks. A low-refill request
 * first passes the start-game check, then goes to the popup controller with callbacks that fit one
 * shared template to energy or fuel; its yes button leads on to the shop tab of the same kind.
 * Shop and login go through services looked up at the time of use, and a missing service costs a
 * warning, not a failure.
 */
#include "src/frame/popups/PopupsTests.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/popups/ICurrencyShopGate.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/ui/NeedToCallMenuStateOnStart.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"
#include "src/frame/ui/UIActionsHolder.h"

namespace mx {

namespace {

// The optional objects of the low-refill template: 0 its title, 1 the energy icon, 2 the fuel icon.
void SetTitle(engine::Object* target, const char* title) {
    // The template may refer to the text itself or to the game object that holds it. A null target
    // fails both casts and nothing is changed.
    engine::TextGraphic* text = dynamic_cast<engine::TextGraphic*>(target);
    if (text == nullptr) {
        if (auto* go = dynamic_cast<engine::GameObject*>(target)) text = go->GetComponent<engine::TextGraphic>();
    }
    if (text != nullptr) text->set_text(title);
}

// Accepts a game object or one of its components; in the second case the component's whole game
// object is switched.
void SetActive(engine::Object* target, bool active) {
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(target);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<engine::Component*>(target)) go = component->gameObject();
    }
    if (go != nullptr) go->SetActive(active);
}

}  // namespace

PopupsTests* PopupsTests::Instance() {
    return engine::Object::FindObjectOfType<PopupsTests>();
}

bool PopupsTests::BlockShowPopups() {
    return !OrderActions::IsCompleted();
}

void PopupsTests::ShowFuel() {
    ShowLowOnRefill(false);
}

void PopupsTests::ShowEnergy() {
    ShowLowOnRefill(true);
}

void PopupsTests::ShowCoins() {
    ShowShop(InappTypeEnum::Coins);
}

void PopupsTests::ShowGems() {
    ShowShop(InappTypeEnum::Gems);
}

// With no social screens registered the method still goes on, so a requested play panel call is
// made even though no login popup appears.
void PopupsTests::ShowLoginPopup(bool callPlayPanelAfterReload) {
    if (auto* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::LoginToFacebook);
    if (auto* social = AllServices::Container().Single<ISocialScreens>()) {
        social->ShowLoginToFacebook();
    } else {
        engine::Debug::LogWarning("Popup gate: no social screens registered; the login popup is not shown");
    }
    if (!callPlayPanelAfterReload) return;
    if (auto* menuState = NeedToCallMenuStateOnStart::Instance()) menuState->CallPlayPanelAfterSyncReload();
}

void PopupsTests::ShowLoader() {
    if (auto* ui = UIActionsHolder::Instance()) ui->CallPopup(PopupType::Loader);
}

void PopupsTests::ShowLowOnRefill(bool energy) {
    if (BlockShowPopups()) {
        engine::Debug::Log(std::string("Popup gate: low ") + (energy ? "energy" : "fuel") +
                           " message dropped while the start-game order runs");
        return;
    }
    PopupController* popups = Singleton<PopupController>::Instance();
    if (popups == nullptr) return;
    StandardPopupData data;
    // The order must match the template's optional objects. For energy the title reads LOW ENERGY,
    // the energy icon is on and the fuel icon off. The flag is captured by value, so the callbacks
    // do not depend on this call's locals.
    data.OptionalCallbacks = {
        [energy](engine::Object* title) { SetTitle(title, energy ? "LOW ENERGY" : "LOW FUEL"); },
        [energy](engine::Object* energyIcon) { SetActive(energyIcon, energy); },
        [energy](engine::Object* fuelIcon) { SetActive(fuelIcon, !energy); },
    };
    // ShowShop is static, so the button needs no live gate object.
    data.YesButtonCallback = [energy] { ShowShop(energy ? InappTypeEnum::Energy : InappTypeEnum::Fuel); };
    popups->ShowPopup(PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::LowOnRefill), false),
                      std::move(data));
}

// The enum value is passed on as the tab number, so the two must stay equal: Fuel is 3, as is
// FuelTab.
void PopupsTests::ShowShop(InappTypeEnum tab) {
    if (auto* shop = AllServices::Container().Single<ICurrencyShopGate>()) {
        shop->OpenCurrencyShop(static_cast<int>(tab));
    } else {
        engine::Debug::LogWarning("Popup gate: no currency shop registered; the shop is not shown");
    }
}

}  // namespace mx
