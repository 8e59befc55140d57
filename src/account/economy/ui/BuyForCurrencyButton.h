#pragma once
// A button that buys a fixed amount (or a fixed amount of capacity) of one currency with another at a
// fixed price. A refused purchase shows itself through the payment account's not-enough event.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

class BuyForCurrencyButton : public engine::MonoBehaviour {
public:
    bool _capacity = false;
    CurrencyType _paymentCurrency = CurrencyType::Gems;
    CurrencyType _buyingCurrency = CurrencyType::Fuel;
    engine::Ref<engine::Text> _priceText;
    int _itemPrice = 0;
    int _value = 0;
    // The button clicked; this object's own when empty.
    engine::Ref<engine::Button> _button;

    void Start() override;
    void Buy();
};

}  // namespace mx
