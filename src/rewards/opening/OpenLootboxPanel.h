#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/lootbox/LootboxManager.h"

namespace engine {
class Button;
}

namespace mx {

class LootboxObjectHolder;

// The menu's lootbox opening panel: each tap opens, stores and grants the next content (times the
// current league's case coefficient), then reveals it on the box's effect; collect closes the panel.
class OpenLootboxPanel : public engine::MonoBehaviour {
public:
    OpenLootboxPanel() = default;
    OpenLootboxPanel(const OpenLootboxPanel&) = default;

    void Show(const LootboxFxVisual& fx, std::shared_ptr<LootboxObjectHolder> holder);
    void Hide();
    void OnTapButtonClick();
    void OnCollectButtonClick();
    void OnClosePanelButtonClick() { Hide(); }
    void TestTap() { OnTapButtonClick(); }
    engine::Routine ProcessCurrentContent(LootboxContent content);

    // The case coefficient of the player's current league; 1 (logged) when it is not known.
    static float CurrentCaseCoefficient();
    // What a content grants with the coefficient: the whole part of k x amount.
    static int Granted(float k, int amount);

    engine::Ref<engine::Button> TapButton;
    engine::Ref<engine::Button> CollectButton;
    engine::Ref<engine::Button> ClosePanelButton;

    const std::shared_ptr<LootboxObjectHolder>& CurrentHolder() const { return currentLootboxObjectHolder; }

private:
    LootboxFxVisual currentLootboxFx;
    std::shared_ptr<LootboxObjectHolder> currentLootboxObjectHolder;
};

}  // namespace mx
