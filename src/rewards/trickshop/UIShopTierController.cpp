/*
 * Builds the tier buttons once, rebuilds the trick buttons for each picked tier and offers the
 * next possible purchase, tier before trick. Trick indices here are positions in the ShopTricks
 * list, and tier k covers positions 8k to 8k + 7. A currentTrick of 0 or more means a trick is
 * being previewed, and Update keeps triggering it; -1 means none is. ShowClick and BackClick clear
 * it and pick the spot towards which Update moves the rider model.
 */
#include "src/rewards/trickshop/UIShopTierController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/rewards/trickshop/ShopAnimationsTabToggles.h"
#include "src/rewards/trickshop/TrickPurchases.h"
#include "src/riding/TrickSelectorHighlightHelper.h"

namespace mx {

namespace {
void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
void ShowButton(const engine::Ref<engine::Button>& ref, bool on) {
    if (engine::Button* b = ref.Get()) b->gameObject()->SetActive(on);
}
engine::TextGraphic* FirstText(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::TextGraphic>(true) : nullptr;
}
void ShowLock(engine::GameObject* button, bool on) {
    if (button == nullptr) return;
    if (engine::Transform* lock = button->transform()->Find("Lock")) lock->gameObject()->SetActive(on);
}
// Upper("Bar Hop", true) gives "BARHOP"; tier names are passed with false and keep their spaces.
std::string Upper(std::string text, bool dropSpaces) {
    if (dropSpaces) std::erase(text, ' ');
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
// Does nothing unless both icons are set. Category 1 shows the gem, any other value the coin.
void PriceIcons(const engine::Ref<engine::GameObject>& coin, const engine::Ref<engine::GameObject>& gem, int category) {
    if (coin.Get() == nullptr || gem.Get() == nullptr) return;
    Show(coin, category != 1);
    Show(gem, category == 1);
}
void BuyText(const engine::Ref<engine::Button>& button, const char* term, int cost) {
    if (engine::TextGraphic* text = FirstText(button.Get() ? button.Get()->gameObject() : nullptr)) {
        text->set_text(engine::LocalizationManager::GetTranslation(term) + "\n" + std::to_string(cost));
    }
}
// The copy joins the template's parent, and has to be switched on because Start hides the
// templates.
engine::GameObject* Copy(const engine::Ref<engine::GameObject>& tpl) {
    engine::GameObject* t = tpl.Get();
    if (t == nullptr) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(t, t->transform()->parent());
    copy->SetActive(true);
    return copy;
}
}  // namespace

AllMXTricksManager* UIShopTierController::Tricks() const {
    return AllMXTricksManager::Instance();
}

// Entries named "-" are kept in this list although they get no button; dropping them would shift
// later tricks into the wrong tier.
std::vector<int> UIShopTierController::ShopTricks() const {
    std::vector<int> shop;
    if (AllMXTricksManager* tricks = Tricks()) {
        for (int i = 0; i < static_cast<int>(tricks->Tricks().size()); ++i) {
            if (tricks->Tricks()[i].Category == ShopCategory) shop.push_back(i);
        }
    }
    return shop;
}

void UIShopTierController::OnEnable() {
    engine::Ref<UIShopTierController> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& ref, void (UIShopTierController::*method)()) {
        if (engine::Button* b = ref.Get()) {
            // Clearing before adding leaves one listener per button however often the shop is
            // enabled, so a click can't buy twice.
            b->onClick.RemoveAllListeners();
            b->onClick.Add([self, method] {
                if (UIShopTierController* c = self.Get()) (c->*method)();
            });
        }
    };
    bind(BackBtn, &UIShopTierController::BackClick);
    bind(ShowBtn, &UIShopTierController::ShowClick);
    bind(TierBuyBtn, &UIShopTierController::TierBuyClick);
    bind(TrickBuyBtn, &UIShopTierController::TrickBuyClick);
}

void UIShopTierController::OnDisable() {
    // Covers the four buttons that OnEnable binds. Tier and trick buttons keep their listeners,
    // which are added when the buttons are created.
    for (auto* ref : {&BackBtn, &ShowBtn, &TierBuyBtn, &TrickBuyBtn}) {
        if (engine::Button* b = ref->Get()) b->onClick.RemoveAllListeners();
    }
    // A shop closed on the way never leaves the menu's rider between its spots: it is back on the
    // garage's spot (a shop opened again in the trick view moves it out once more).
    if (engine::Transform* root = PlayerVisualRoot.Get(); root != nullptr && !PlayerVisualRootPositions.empty())
        root->set_position(PlayerVisualRootPositions[0]);
}

void UIShopTierController::Start() {
    Show(TierBtnPref, false);
    Show(TrickBtnPref, false);
    HideBuy();
    AllMXTricksManager* tricks = Tricks();
    if (tricks == nullptr) return;
    engine::Ref<UIShopTierController> self(this);
    for (int k = 0; k < static_cast<int>(tricks->Tiers().size()); ++k) {
        engine::GameObject* button = Copy(TierBtnPref);
        if (button == nullptr) break;
        TierBtnsGO.emplace_back(button);
        if (auto* b = button->GetComponentInChildren<engine::Button>(true)) {
            b->onClick.Add([self, k] {
                if (UIShopTierController* c = self.Get()) c->TierBtnClick(k);
            });
        }
        if (engine::TextGraphic* text = FirstText(button)) text->set_text(Upper(tricks->Tiers()[k].Name, false));
        ShowLock(button, !tricks->Tiers()[k].IsBought());
    }
    // Fills the list for the starting tier. While currentTrick is -1 this selects no trick and
    // starts no preview.
    SelectTier();
}

void UIShopTierController::SelectTier() {
    for (auto& ref : TrickBtnsGO) {
        // Immediate destruction matters: the old buttons must be gone before the highlight helper
        // is initialised again further down in this same call.
        if (engine::GameObject* go = ref.Get()) engine::Object::DestroyImmediate(go);
    }
    TrickBtnsGO.clear();
    _trickButtonIndex.clear();
    AllMXTricksManager* tricks = Tricks();
    const std::vector<int> shop = ShopTricks();
    engine::Ref<UIShopTierController> self(this);
    // Tier 2 runs over positions 16 to 23; with 20 tricks in the shop it stops after 19.
    for (int i = TricksPerTier * currentTier;
         tricks != nullptr && i < static_cast<int>(shop.size()) && i < TricksPerTier * currentTier + TricksPerTier;
         ++i) {
        const auto& trick = tricks->Tricks()[shop[i]];
        // A "-" entry uses up its position without a button. If position 10 is one, tier 1 has
        // buttons for 8, 9, 11 and so on, so a button's place no longer gives its shop index.
        if (trick.Name == "-") continue;
        engine::GameObject* button = Copy(TrickBtnPref);
        if (button == nullptr) break;
        TrickBtnsGO.emplace_back(button);
        // Grows in step with TrickBtnsGO; TrickButtonOf relies on equal places in both lists.
        _trickButtonIndex.push_back(i);
        if (auto* b = button->GetComponentInChildren<engine::Button>(true)) {
            b->onClick.Add([self, i] {
                if (UIShopTierController* c = self.Get()) c->TrickBtnClick(i);
            });
        }
        if (engine::TextGraphic* text = FirstText(button)) text->set_text(Upper(trick.Name, true));
        ShowLock(button, !trick.IsBought());
    }
    if (TrickSelectorHighlightHelper* helper = highlightHelper.Get()) helper->ForceInit();
    // Changing tier during a preview moves the preview to the new tier's first position. Without a
    // preview, only the buttons change.
    if (currentTrick >= 0) {
        TrickBtnClick(TricksPerTier * currentTier);
        OnFirstTrickSelect.Invoke();
        if (TrickSelectorHighlightHelper* helper = highlightHelper.Get()) helper->ForceCurrentSelector();
    }
}

void UIShopTierController::TierBtnClick(int k) {
    AllMXTricksManager* tricks = Tricks();
    if (tricks == nullptr || k < 0 || k >= static_cast<int>(tricks->Tiers().size())) return;
    HideBuy();
    currentTier = k;
    SelectTier();
    // Needed when no trick is being previewed, since SelectTier then offers nothing. During a
    // preview, TrickBtnClick may already have made the same offer, and repeating it changes
    // nothing.
    if (!tricks->Tiers()[k].IsBought()) ShowBuyTierBtn();
}

void UIShopTierController::ShowBuyTierBtn() {
    AllMXTricksManager* tricks = Tricks();
    if (tricks == nullptr || currentTier < 0 || currentTier >= static_cast<int>(tricks->Tiers().size())) return;
    // Tiers are sold in order: while the previous one isn't owned, the lock panel takes the place
    // of the price. The callers have run HideBuy, so the tier buy button stays hidden on this
    // path.
    if (currentTier > 0 && !tricks->Tiers()[currentTier - 1].IsBought()) {
        Show(LockPlayerPanel, true);
        // Turns the index into a number counted from one: index 1 gives "unlock tier 2 first".
        // Below 2 the text is left empty.
        const int n = tricks->GetFirstNotPurchasedIndex() + 1;
        if (engine::TextGraphic* text = LockPlayerText.Get()) {
            text->set_text(n >= 2 ? "unlock tier " + std::to_string(n) + " first" : std::string());
        }
        return;
    }
    Show(LockPlayerPanel, false);
    const auto& tier = tricks->Tiers()[currentTier];
    BuyText(TierBuyBtn, "MainMenu/ByTier", tier.Cost);
    ShowButton(TierBuyBtn, true);
    PriceIcons(TierCoin, TierGem, tier.CostCategory);
}

void UIShopTierController::TrickBtnClick(int i) {
    AllMXTricksManager* tricks = Tricks();
    const std::vector<int> shop = ShopTricks();
    if (tricks == nullptr || i < 0 || i >= static_cast<int>(shop.size())) return;
    HideBuy();
    // Set ahead of the calls below, because SelectTrick and ShowBuyTrickBtn read it.
    currentTrick = i;
    SelectTrick();
    // The tier comes first: a trick in a tier that fails this check is still previewed, but the
    // offer shown is for the tier.
    if (!tricks->CheckTier(currentTier)) {
        ShowBuyTierBtn();
    } else if (!tricks->Tricks()[shop[i]].IsBought()) {
        ShowBuyTrickBtn();
    }
}

// The animator receives the shop index across all tiers, such as 18 for the third trick of tier 2,
// while the arrows show only its place within the tier.
void UIShopTierController::SelectTrick() {
    if (engine::Animator* animator = Animator.Get()) animator->SetFloat("Trick", static_cast<float>(currentTrick));
    HighlightArrow(currentTrick);
}

void UIShopTierController::ShowBuyTrickBtn() {
    AllMXTricksManager* tricks = Tricks();
    const std::vector<int> shop = ShopTricks();
    if (tricks == nullptr || currentTrick < 0 || currentTrick >= static_cast<int>(shop.size())) return;
    const auto& trick = tricks->Tricks()[shop[currentTrick]];
    BuyText(TrickBuyBtn, "MainMenu/ByTrick", trick.Cost);
    ShowButton(TrickBuyBtn, true);
    PriceIcons(TrickCoin, TrickGem, trick.CostCategory);
}

void UIShopTierController::HideBuy() {
    ShowButton(TierBuyBtn, false);
    ShowButton(TrickBuyBtn, false);
    Show(LockPlayerPanel, false);
}

void UIShopTierController::HighlightArrow(int index) {
    engine::GameObject* arrows = ArrowsGO.Get();
    if (arrows == nullptr) return;
    int position = 0;
    for (engine::Image* image : arrows->GetComponentsInChildren<engine::Image>(true)) {
        // The search also returns an image on the container itself; counting it would shift the
        // arrows by one.
        if (image->gameObject() == arrows) continue;
        // Index 18 lights the arrow at position 18 % 8 = 2. An index of -1 matches none and turns
        // them all white, which StopAnim uses.
        const bool on = index >= 0 && position == index % TricksPerTier;
        image->set_color(on ? engine::Color{0, 1, 0, 1} : engine::Color::white());
        ++position;
    }
}

// Returns null when the trick has no button in the tier on display; ShowLock accepts that.
engine::GameObject* UIShopTierController::TrickButtonOf(int shopIndex) const {
    for (std::size_t b = 0; b < _trickButtonIndex.size() && b < TrickBtnsGO.size(); ++b) {
        if (_trickButtonIndex[b] == shopIndex) return TrickBtnsGO[b].Get();
    }
    return nullptr;
}

void UIShopTierController::TierBuyClick() {
    AllMXTricksManager* tricks = Tricks();
    if (tricks == nullptr || !TrickPurchases::TierPurchaise(*tricks, currentTier)) return;
    if (currentTier < static_cast<int>(TierBtnsGO.size())) ShowLock(TierBtnsGO[currentTier].Get(), false);
    HideBuy();
    const std::vector<int> shop = ShopTricks();
    // With the tier now owned, the offer moves straight on to the previewed trick if that is still
    // locked.
    if (currentTrick >= 0 && currentTrick < static_cast<int>(shop.size()) &&
        !tricks->Tricks()[shop[currentTrick]].IsBought()) {
        ShowBuyTrickBtn();
    }
}

void UIShopTierController::TrickBuyClick() {
    AllMXTricksManager* tricks = Tricks();
    const std::vector<int> shop = ShopTricks();
    if (tricks == nullptr || currentTrick < 0 || currentTrick >= static_cast<int>(shop.size())) return;
    if (!TrickPurchases::TrickPurchaise(*tricks, std::string_view(tricks->Tricks()[shop[currentTrick]].Name))) return;
    // The button is looked up by shop index, since skipped "-" entries and the tier's offset make
    // it differ from the place in TrickBtnsGO.
    ShowLock(TrickButtonOf(currentTrick), false);
    HideBuy();
}

// Toggle i controls animator layer i, so their order must agree. With four toggles and fromToggles
// false, layer 0 gets weight 1 and layers 1 to 3 get 0; with true, each layer follows its toggle.
// Without tabs, only layer 0 is written.
void UIShopTierController::SetLayers(bool fromToggles) {
    engine::Animator* animator = Animator.Get();
    if (animator == nullptr) return;
    ShopAnimationsTabToggles* tabs = AnimationsTabToggles.Get();
    const int layers = tabs ? static_cast<int>(tabs->Toggles.size()) : 1;
    for (int i = 0; i < layers; ++i) {
        engine::Toggle* toggle = tabs ? tabs->Toggles[i].Get() : nullptr;
        const bool on = fromToggles ? (toggle != nullptr && toggle->isOn()) : i == 0;
        animator->SetLayerWeight(i, on ? 1.0f : 0.0f);
    }
}

void UIShopTierController::ShowClick() {
    if (engine::Animator* animator = Animator.Get()) animator->SetTrigger("idle_tricks");
    for (auto& ref : TrickModeDisableObjects) Show(ref, false);
    StopAnim();
    // Sets only the target; Update moves the model there over the following frames.
    currentPosition = 1;
    SetLayers(true);
}

void UIShopTierController::BackClick() {
    // Has to precede the trigger reset: with currentTrick at -1, Update no longer sets "DoTrick".
    StopAnim();
    ShowButton(TrickBuyBtn, false);
    for (auto& ref : TrickModeDisableObjects) Show(ref, true);
    if (engine::Animator* animator = Animator.Get()) {
        // Update sets this trigger every frame during a preview, so one may still be pending and
        // would start a trick after the return to the menu pose.
        animator->ResetTrigger("DoTrick");
        animator->SetTrigger("Idle_menu_stand");
    }
    currentPosition = 0;
    SetLayers(false);
}

void UIShopTierController::StopAnim() {
    currentTrick = -1;
    HighlightArrow(-1);
    OnTrickStop.Invoke();
}

void UIShopTierController::Update() {
    // Comes before the position checks so that the preview also runs without a model root or a
    // valid spot.
    if (currentTrick >= 0) {
        if (engine::Animator* animator = Animator.Get()) animator->SetTrigger("DoTrick");
    }
    engine::Transform* root = PlayerVisualRoot.Get();
    if (root == nullptr || currentPosition < 0 ||
        currentPosition >= static_cast<int>(PlayerVisualRootPositions.size())) {
        return;
    }
    // Moves at 2 units per second whatever the frame rate: a 0.02 s frame covers 0.04 units, and a
    // distance of 1 takes half a second. MoveTowards stops at the target without overshooting.
    root->set_position(engine::VectorMath::MoveTowards(root->position(), PlayerVisualRootPositions[currentPosition],
                                                       2.0f * engine::Time::deltaTime()));
}

}  // namespace mx
