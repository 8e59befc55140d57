/*
 * Turns a button click into a rewarded video and, when it finishes, a currency grant. Start wires
 * both halves, the click to OnClick and ShowFinished to Grant, so other listeners of the event can
 * react beside the grant.
 */
#include "src/rewards/ads/VantraAdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/account/economy/IncreaseCurrency.h"
#include "src/rewards/ads/AdsManager.h"

namespace mx {

void VantraAdsButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Add([this] { OnClick(); });
    ShowFinished.Add([this](int pack) { Grant(pack); });
}

void VantraAdsButton::Update() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (button == nullptr) return;
    button->set_interactable(AdsManager::Instance()->IsReady(true) && !_interactForceDisabled);
}

void VantraAdsButton::OnClick() {
    // The ad can end after the button is destroyed; the Ref then yields null and no reward is
    // raised.
    engine::Ref<VantraAdsButton> self(this);
    AdsManager::Instance()->ShowAd(true, [self](engine::ShowResult result) {
        VantraAdsButton* b = self.Get();
        if (b != nullptr && result == engine::ShowResult::Finished) b->ShowFinished.Invoke(b->RewardAmount);
    });
}

// RewardAmount arrives here as the pack number, not as an amount of currency.
void VantraAdsButton::Grant(int pack) {
    IncreaseCurrency* increase = IncreaseCurrency::Instance();
    switch (Currency) {
        case CurrencyType::Coins:
            increase->BoughtCoinsPack(pack);
            break;
        case CurrencyType::Gems:
            increase->BoughtGemsPack(pack);
            break;
        case CurrencyType::Fuel:
            increase->BoughtFuelPack(pack);
            break;
        case CurrencyType::Energy:
            increase->BoughtEnergyPack(pack);
            break;
    }
}

}  // namespace mx
