#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class TextGraphic;
}  // namespace engine

namespace mx {

class AllMXTricksManager;
class TrickSelectorHighlightHelper;

// One variant tab of the trick shop (scrub, whip or 360): one button per variant, bought in coins or
// gems; of a selectable tab the applied variant is the int preference named AnimatorParameter.
class UIShopAdditionalAnimationsController : public engine::MonoBehaviour {
public:
    UIShopAdditionalAnimationsController() = default;
    UIShopAdditionalAnimationsController(const UIShopAdditionalAnimationsController&) = default;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void TrickBtnClick(int i);
    void TrickBuyClick();
    void ApplyBtnClick();
    void SetupSelectButton();
    void ShowBuyTrickBtn();
    void HideBuy();
    int GetCurrentTrickPref() const;
    void SetupTrickCategory();
    // The tab's tricks (its category) in catalogue order, as catalogue indices.
    std::vector<int> TabTricks() const;

    std::string AnimatorParameter;
    std::string AnimatorTrigger;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> TrickBtnPref;
    engine::Ref<engine::Button> TrickBuyBtn;
    engine::Ref<engine::GameObject> TrickCoin;
    engine::Ref<engine::GameObject> TrickGem;
    engine::Ref<engine::Button> ApplySelectedBikeButton;
    engine::Ref<engine::TextGraphic> CurrentItemApplyText;
    bool Selectable = false;
    engine::Ref<engine::GameObject> TabPanel;
    std::vector<std::string> AllAdditionalAnimations;
    engine::Ref<TrickSelectorHighlightHelper> highlightHelper;
    std::string _stateNameParameter;
    int _animatorLayer = 0;
    engine::Event<float> _stateEvalEvent;

    int currentTrick = -1;
    std::vector<engine::Ref<engine::GameObject>> TrickBtnsGO;
    std::vector<engine::Ref<engine::GameObject>> CheckMarksGO;
    int _trickCategory = -1;

private:
    bool _applyBound = false;
};

}  // namespace mx
