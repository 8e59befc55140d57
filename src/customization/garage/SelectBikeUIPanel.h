#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/customization/garage/IGaragePanel.h"

namespace mx {

// The garage panel of the bike list: the shown bike's name and price, the lock that tells which bike
// to buy first, and the buy and apply buttons ("APPLIED" for the ridden bike unless the engine stroke
// just changed). Main thread only.
class SelectBikeUIPanel : public engine::MonoBehaviour, public IGaragePanel {
public:
    engine::Ref<engine::Text> CurrentBikeName;
    engine::Ref<engine::Text> CurrentItemPrice;
    engine::Ref<engine::Text> CurrentItemApplyText;
    engine::Ref<engine::GameObject> CurrentItemLocked;
    engine::Ref<engine::GameObject> CustomizeCurrentItem;
    engine::Ref<engine::GameObject> LockPlayerPanel;
    engine::Ref<engine::Text> LockPlayerText;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> ApplySelectedBikeButton;
    engine::Ref<engine::GameObject> Coin;
    engine::Ref<engine::GameObject> Gem;
    bool StrokeIsChanged = false;

    void BuildPanel(SelectBikeController& controller) override;
    void SetupSelectButton() override;
    void SetStrokeChanged(bool changed) override { StrokeIsChanged = changed; }

    // Shows the bike at index with what can be done with it.
    void UpdatePanel(int index);
    // Buying is offered for a bike not bought whose predecessor is bought.
    void SetActive(bool isActive, int index);
    void UnlockBike(int index, bool isFree);

    void OnDestroy() override;

private:
    void BackToApplied();
    void Apply();
    SelectBikeController* Controller() const;

    engine::Ref<engine::MonoBehaviour> _selectBikeController;
    int _shown = -1;
};

}  // namespace mx
