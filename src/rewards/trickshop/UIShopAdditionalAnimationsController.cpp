/*
 * Builds one button per variant, previews the picked one on the animator and lets the player buy
 * or apply it. Positions within the tab, not catalogue indices, pass through the button listeners,
 * currentTrick, the animator float and the stored preference; TabTricks turns them into catalogue
 * indices. Start has to set the category before anything else, because TabTricks stays empty until
 * then. A click on a variant brings up either the buy or the apply button, and a successful
 * purchase applies the variant at once.
 */
#include "src/rewards/trickshop/UIShopAdditionalAnimationsController.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "src/account/protocol/Preference.h"
#include "src/account/profile/ProfileManager.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/AllMXTricksManager.h"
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
// Passes null through for a null parent or an absent child, so callers need to test just the
// result.
engine::GameObject* ChildNamed(engine::GameObject* go, const char* name) {
    if (go == nullptr) return nullptr;
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}
// Builds the localization key without spaces and in lower case, so "Big Whip" is looked up as
// "Tricks/bigwhip", then upper-cases the translation. The casts to unsigned char are needed
// because tolower and toupper are undefined for negative char values.
std::string Term(const std::string& name) {
    std::string key;
    for (char c : name) {
        if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string text = engine::LocalizationManager::GetTranslation("Tricks/" + key);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// The parameter name decides the catalogue category. An unknown name gives -1, which TabTricks
// treats as an empty tab.
void UIShopAdditionalAnimationsController::SetupTrickCategory() {
    if (AnimatorParameter == "CurrentScrub") {
        _trickCategory = 5;
    } else if (AnimatorParameter == "CurrentWhip") {
        _trickCategory = 6;
    } else if (AnimatorParameter == "Current360") {
        _trickCategory = 7;
    } else {
        _trickCategory = -1;
    }
}

// The position in the result is the button index. If the tab's tricks sit at catalogue indices 40,
// 43 and 44, button 1 stands for trick 43.
std::vector<int> UIShopAdditionalAnimationsController::TabTricks() const {
    std::vector<int> tab;
    AllMXTricksManager* tricks = AllMXTricksManager::Instance();
    if (tricks == nullptr || _trickCategory < 0) return tab;
    for (int i = 0; i < static_cast<int>(tricks->Tricks().size()); ++i) {
        if (tricks->Tricks()[i].Category == _trickCategory) tab.push_back(i);
    }
    return tab;
}

// With nothing stored this reads 0, so the first variant counts as the applied one.
int UIShopAdditionalAnimationsController::GetCurrentTrickPref() const {
    return PrefsHelper::GetInt(AnimatorParameter, 0);
}

void UIShopAdditionalAnimationsController::OnEnable() {
    if (engine::Button* buy = TrickBuyBtn.Get()) {
        engine::Ref<UIShopAdditionalAnimationsController> self(this);
        // Clearing first keeps repeated enabling from stacking listeners, which would run the
        // purchase more than once per click.
        buy->onClick.RemoveAllListeners();
        buy->onClick.Add([self] {
            if (auto* c = self.Get()) c->TrickBuyClick();
        });
    }
}

void UIShopAdditionalAnimationsController::OnDisable() {
    if (engine::Button* buy = TrickBuyBtn.Get()) buy->onClick.RemoveAllListeners();
}

void UIShopAdditionalAnimationsController::Start() {
    SetupTrickCategory();
    // The template itself stays hidden; each copy is switched on as it is made.
    Show(TrickBtnPref, false);
    AllMXTricksManager* tricks = AllMXTricksManager::Instance();
    const std::vector<int> tab = TabTricks();
    engine::Ref<UIShopAdditionalAnimationsController> self(this);
    engine::GameObject* tpl = TrickBtnPref.Get();
    // The names set the number of buttons while lock state comes from the catalogue, matched by
    // position. Both lists must therefore be in the same order.
    for (int i = 0; tpl != nullptr && i < static_cast<int>(AllAdditionalAnimations.size()); ++i) {
        engine::GameObject* button = engine::Object::Instantiate(tpl, tpl->transform()->parent());
        button->SetActive(true);
        TrickBtnsGO.emplace_back(button);
        if (auto* b = button->GetComponentInChildren<engine::Button>(true)) {
            b->onClick.Add([self, i] {
                if (auto* c = self.Get()) c->TrickBtnClick(i);
            });
        }
        if (auto* text = button->GetComponentInChildren<engine::TextGraphic>(true)) {
            text->set_text(Term(AllAdditionalAnimations[i]));
        }
        if (tricks != nullptr && i < static_cast<int>(tab.size())) {
            if (engine::GameObject* lock = ChildNamed(button, "Lock"))
                lock->SetActive(!tricks->Tricks()[tab[i]].IsBought());
            if (Selectable) {
                engine::GameObject* mark = ChildNamed(button, "CheckMark");
                if (mark != nullptr) mark->SetActive(false);
                // Stored even when the button has no mark, so that CheckMarksGO keeps the same
                // indices as the buttons; Show skips the empty entries.
                CheckMarksGO.emplace_back(mark);
            }
        }
    }
    if (TrickSelectorHighlightHelper* helper = highlightHelper.Get()) helper->ForceInit();
    // A tab that can't be applied stops here with nothing picked, so Update plays no preview until
    // a button is clicked.
    if (!Selectable) {
        ShowButton(ApplySelectedBikeButton, false);
        return;
    }
    const int stored = GetCurrentTrickPref();
    // Restoring the stored variant goes through the ordinary click path, which also sets the
    // preview and the buy or apply button.
    if (stored >= 0 && stored < static_cast<int>(TrickBtnsGO.size())) TrickBtnClick(stored);
    SetupSelectButton();
    // The apply listener is added once and survives OnDisable, unlike the buy listener, which
    // OnEnable renews.
    if (engine::Button* apply = ApplySelectedBikeButton.Get(); apply != nullptr && !_applyBound) {
        _applyBound = true;
        apply->onClick.Add([self] {
            if (auto* c = self.Get()) c->ApplyBtnClick();
        });
    }
}

void UIShopAdditionalAnimationsController::TrickBtnClick(int i) {
    currentTrick = i;
    const std::vector<int> tab = TabTricks();
    AllMXTricksManager* tricks = AllMXTricksManager::Instance();
    if (tricks == nullptr || i < 0 || i >= static_cast<int>(tab.size())) return;
    // Must come before the ownership check: it brings the apply button back after a locked
    // variant, and ShowBuyTrickBtn hides it again if this one is locked too.
    HideBuy();
    if (engine::Animator* animator = Animator.Get()) animator->SetFloat(AnimatorParameter, static_cast<float>(i));
    if (tricks->Tricks()[tab[i]].IsBought()) {
        SetupSelectButton();
    } else {
        ShowBuyTrickBtn();
    }
}

void UIShopAdditionalAnimationsController::HideBuy() {
    ShowButton(TrickBuyBtn, false);
    if (Selectable) ShowButton(ApplySelectedBikeButton, true);
}

void UIShopAdditionalAnimationsController::ShowBuyTrickBtn() {
    ShowButton(ApplySelectedBikeButton, false);
    const std::vector<int> tab = TabTricks();
    AllMXTricksManager* tricks = AllMXTricksManager::Instance();
    if (tricks == nullptr || currentTrick < 0 || currentTrick >= static_cast<int>(tab.size())) return;
    const auto& trick = tricks->Tricks()[tab[currentTrick]];
    if (engine::Button* buy = TrickBuyBtn.Get()) {
        if (auto* text = buy->gameObject()->GetComponentInChildren<engine::TextGraphic>(true)) {
            text->set_text(engine::LocalizationManager::GetTranslation("MainMenu/ByTrick") + "\n" +
                           std::to_string(trick.Cost));
        }
        buy->gameObject()->SetActive(true);
    }
    // The icons change only as a pair; with either one unset both stay as they are. Cost category
    // 1 shows the gem, any other value the coin.
    if (TrickCoin.Get() != nullptr && TrickGem.Get() != nullptr) {
        Show(TrickCoin, trick.CostCategory != 1);
        Show(TrickGem, trick.CostCategory == 1);
    }
}

// Compares the stored variant with the picked one. Marks move only when the two match, so
// previewing leaves the mark on the applied variant: with 2 stored and 4 clicked, the mark stays
// on 2 and the button offers "Apply"; after applying, 4 is stored and takes the mark.
void UIShopAdditionalAnimationsController::SetupSelectButton() {
    engine::TextGraphic* text = CurrentItemApplyText.Get();
    engine::Button* apply = ApplySelectedBikeButton.Get();
    if (GetCurrentTrickPref() == currentTrick) {
        if (Selectable) {
            const std::vector<int> tab = TabTricks();
            AllMXTricksManager* tricks = AllMXTricksManager::Instance();
            for (auto& mark : CheckMarksGO) Show(mark, false);
            // The ownership test matters for the default preference of 0, which matches the first
            // variant even if it was never bought.
            if (tricks != nullptr && currentTrick >= 0 && currentTrick < static_cast<int>(tab.size()) &&
                currentTrick < static_cast<int>(CheckMarksGO.size()) &&
                tricks->Tricks()[tab[currentTrick]].IsBought()) {
                Show(CheckMarksGO[currentTrick], true);
            }
        }
        if (text != nullptr) {
            text->set_text(engine::LocalizationManager::GetTranslation("Applyed"));
            engine::Color c = text->color();
            c.a = 0.7f;
            text->set_color(c);
        }
        if (apply != nullptr) apply->set_interactable(false);
    } else {
        if (text != nullptr) {
            text->set_text(engine::LocalizationManager::GetTranslation("Apply"));
            engine::Color c = text->color();
            c.a = 1.0f;
            text->set_color(c);
        }
        if (apply != nullptr) apply->set_interactable(true);
    }
}

void UIShopAdditionalAnimationsController::ApplyBtnClick() {
    // The local preference is written first because SetupSelectButton reads it back to decide what
    // counts as applied. The profile copy is updated and saved only if a ProfileManager is found.
    PrefsHelper::SetInt(AnimatorParameter, currentTrick);
    if (auto* profile = engine::Object::FindObjectOfType<ProfileManager>()) {
        profile->UpdatePrefs(Preference(AnimatorParameter, std::to_string(currentTrick), PreferenceType::Int));
        profile->SaveToServer();
    }
    SetupSelectButton();
}

void UIShopAdditionalAnimationsController::TrickBuyClick() {
    const std::vector<int> tab = TabTricks();
    AllMXTricksManager* tricks = AllMXTricksManager::Instance();
    if (tricks == nullptr || currentTrick < 0 || currentTrick >= static_cast<int>(tab.size())) return;
    // A failed purchase leaves the lock, the buttons and the preference untouched.
    if (!TrickPurchases::TrickPurchaise(*tricks, std::string_view(tricks->Tricks()[tab[currentTrick]].Name))) return;
    if (currentTrick < static_cast<int>(TrickBtnsGO.size())) {
        if (engine::GameObject* lock = ChildNamed(TrickBtnsGO[currentTrick].Get(), "Lock")) lock->SetActive(false);
    }
    HideBuy();
    ApplyBtnClick();
}

void UIShopAdditionalAnimationsController::Update() {
    engine::GameObject* panel = TabPanel.Get();
    engine::Animator* animator = Animator.Get();
    // The trigger is set only while a variant is picked and the tab is on screen, so hidden tabs
    // don't drive the animator.
    if (currentTrick < 0 || panel == nullptr || !panel->activeInHierarchy() || animator == nullptr) return;
    animator->SetTrigger(AnimatorTrigger);
    const auto state = animator->GetCurrentAnimatorStateInfo(_animatorLayer);
    // Outside the named state listeners receive 0, which puts the tip at rest instead of following
    // another state's time.
    _stateEvalEvent.Invoke(state.IsName(_stateNameParameter) ? state.normalizedTime : 0.0f);
}

}  // namespace mx
