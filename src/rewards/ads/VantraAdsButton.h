#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "src/account/protocol/CurrencyType.h"

namespace mx {

// The reusable rewarded-ad button: a click shows a rewarded video; a finished one raises ShowFinished
// with RewardAmount, whose own listener grants pack RewardAmount of CurrencyType. Each frame the button
// is interactable only while the rewarded placement is ready and InteractForceDisabled is off.
class VantraAdsButton : public engine::MonoBehaviour {
public:
    VantraAdsButton() = default;
    VantraAdsButton(const VantraAdsButton&) = default;

    void Start() override;
    void Update() override;

    bool InteractForceDisabled() const { return _interactForceDisabled; }
    void SetInteractForceDisabled(bool value) { _interactForceDisabled = value; }

    int RewardAmount = 0;
    CurrencyType Currency = CurrencyType::Coins;
    engine::Event<int> ShowFinished;

private:
    void OnClick();
    void Grant(int pack);
    bool _interactForceDisabled = false;
};

}  // namespace mx
