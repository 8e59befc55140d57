/*
 * Writes the price once at start and, on a click, hands both accounts, the amount and the price to
 * the currency controller.
 */
#include "src/account/economy/ui/BuyForCurrencyButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/account/currency/CurrencyController.h"

namespace mx {

void BuyForCurrencyButton::Start() {
    // Buy reads _itemPrice afresh, so a price changed after this point is charged but not shown.
    if (engine::Text* price = _priceText.Get()) price->set_text(std::to_string(_itemPrice));
    engine::Button* button = _button.Get();
    if (button == nullptr) button = gameObject()->GetComponent<engine::Button>();
    if (button) button->onClick.Add(this, &BuyForCurrencyButton::Buy);
}

void BuyForCurrencyButton::Buy() {
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) return;
    Currency& payment = currencies->GetCurrencyByType(_paymentCurrency);
    Currency& bought = currencies->GetCurrencyByType(_buyingCurrency);
    // The same _value is either added capacity or added balance, depending on this flag.
    if (_capacity) {
        currencies->IncreaseMaxValueOfCurrencyByCurrency(payment, bought, _value, _itemPrice);
    } else {
        currencies->IncreaseCurrencyByCurrency(payment, bought, _value, _itemPrice);
    }
}

}  // namespace mx
