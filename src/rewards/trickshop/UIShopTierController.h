#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class TextGraphic;
class Transform;
}  // namespace engine

namespace mx {

class AllMXTricksManager;
class TrickSelectorHighlightHelper;
class ShopAnimationsTabToggles;

// The menu's trick shop of tiers and air tricks: tiers unlock in order, a trick is bought inside an
// owned tier; the rider model previews the selected trick.
class UIShopTierController : public engine::MonoBehaviour {
public:
    static constexpr int TricksPerTier = 8;
    static constexpr int ShopCategory = 4;

    UIShopTierController() = default;
    UIShopTierController(const UIShopTierController&) = default;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void TierBtnClick(int k);
    void TrickBtnClick(int i);
    void TierBuyClick();
    void TrickBuyClick();
    void ShowClick();
    void BackClick();
    void SelectTier();
    void SelectTrick();
    void ShowBuyTierBtn();
    void ShowBuyTrickBtn();
    void HideBuy();
    void HighlightArrow(int index);
    void StopAnim();
    void DelayedReinit() {}

    // The shop's tricks (category 4) in catalogue order, as indices into the catalogue's trick list.
    std::vector<int> ShopTricks() const;

    engine::Ref<engine::Button> BackBtn;
    engine::Ref<engine::Button> ShowBtn;
    engine::Ref<engine::Button> TierBuyBtn;
    engine::Ref<engine::Button> TrickBuyBtn;
    engine::Ref<engine::GameObject> TierBtnPref;
    engine::Ref<engine::GameObject> TrickBtnPref;
    engine::Ref<engine::GameObject> TierCoin;
    engine::Ref<engine::GameObject> TierGem;
    engine::Ref<engine::GameObject> TrickCoin;
    engine::Ref<engine::GameObject> TrickGem;
    engine::Ref<engine::GameObject> LockPlayerPanel;
    engine::Ref<engine::TextGraphic> LockPlayerText;
    engine::Ref<engine::GameObject> ArrowsGO;
    std::vector<engine::Ref<engine::GameObject>> TrickModeDisableObjects;
    engine::Ref<engine::Transform> PlayerVisualRoot;
    std::vector<engine::Vector3> PlayerVisualRootPositions;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<ShopAnimationsTabToggles> AnimationsTabToggles;
    engine::Ref<TrickSelectorHighlightHelper> highlightHelper;
    engine::Event<> OnTrickStop;
    engine::Event<> OnFirstTrickSelect;

    std::vector<engine::Ref<engine::GameObject>> TierBtnsGO;
    std::vector<engine::Ref<engine::GameObject>> TrickBtnsGO;
    int currentTier = 0;
    int currentTrick = -1;
    int currentPosition = 0;

private:
    AllMXTricksManager* Tricks() const;
    engine::GameObject* TrickButtonOf(int shopIndex) const;
    void SetLayers(bool fromToggles);

    std::vector<int> _trickButtonIndex;  // the shop index of each created trick button
};

}  // namespace mx
