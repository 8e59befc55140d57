/*
 * Turns the state of the bike list into labels, icons and buttons, and turns button clicks back
 * into calls on the controller. BuildPanel has to come first, since it stores the controller that
 * the other methods look up; without one they do nothing. UpdatePanel then shows one bike and
 * rebinds the buttons for it, SetActive picks between the buy, locked and owned views, and
 * SetupSelectButton sets the apply button's look. Apply and UnlockBike change the controller first
 * and refresh the buttons afterwards.
 */
#include "src/customization/garage/SelectBikeUIPanel.h"

#include "src/account/profile/ProfileManager.h"
#include "src/customization/garage/SelectBikeController.h"

namespace mx {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

void SaveToServer() {
    if (ProfileManager* profile = engine::Object::FindObjectOfType<ProfileManager>()) profile->SaveToServer();
}

}  // namespace

SelectBikeController* SelectBikeUIPanel::Controller() const {
    return dynamic_cast<SelectBikeController*>(_selectBikeController.Get());
}

void SelectBikeUIPanel::BuildPanel(SelectBikeController& controller) {
    _selectBikeController = &controller;
    if (engine::Button* back = BackButton.Get()) {
        // Removed first, so a rebuild never doubles it.
        back->onClick.RemoveListener(this, &SelectBikeUIPanel::BackToApplied);
        back->onClick.AddListener(this, &SelectBikeUIPanel::BackToApplied);
    }
    // Only the name is filled in here; the price and the buy and apply buttons wait for
    // UpdatePanel.
    if (engine::Text* name = CurrentBikeName.Get()) name->set_text(controller.LatestAppliedBikeId);
}

void SelectBikeUIPanel::OnDestroy() {
    if (engine::Button* back = BackButton.Get()) back->onClick.RemoveListener(this, &SelectBikeUIPanel::BackToApplied);
    if (engine::Button* buy = BuyButton.Get()) buy->onClick.RemoveAllListeners();
    if (engine::Button* apply = ApplySelectedBikeButton.Get()) apply->onClick.RemoveAllListeners();
}

void SelectBikeUIPanel::BackToApplied() {
    // Goes through the controller, which shows the applied bike's model again and raises
    // OnSelectBike for whoever listens.
    if (SelectBikeController* controller = Controller()) controller->EnableLatestAppliedBike();
}

void SelectBikeUIPanel::UpdatePanel(int index) {
    SelectBikeController* controller = Controller();
    if (controller == nullptr || index < 0 || static_cast<std::size_t>(index) >= controller->Bikes.size()) return;
    const BikeItem& bike = controller->Bikes[static_cast<std::size_t>(index)];
    _shown = index;
    if (engine::Text* name = CurrentBikeName.Get()) name->set_text(bike.GetId());
    if (engine::Text* price = CurrentItemPrice.Get()) price->set_text(std::to_string(bike.Cost));
    SetActive(!bike.isBought, index);
    engine::Button* buy = BuyButton.Get();
    engine::Button* apply = ApplySelectedBikeButton.Get();
    // Both buttons are cleared on each update, because the buy listener holds the index of the
    // bike shown before and would otherwise buy that one too.
    if (buy != nullptr) buy->onClick.RemoveAllListeners();
    if (apply != nullptr) apply->onClick.RemoveAllListeners();
    if (bike.isBought) {
        // The button state compares the controller's selected bike and not this index, so the bike
        // at index should already be selected when UpdatePanel runs.
        SetupSelectButton();
        if (apply != nullptr) apply->onClick.AddListener(this, &SelectBikeUIPanel::Apply);
    } else {
        Show(Coin, bike.CostCategory != 1);
        Show(Gem, bike.CostCategory == 1);
        if (buy != nullptr) {
            // The listener holds a reference that is checked on click, so a click after the panel
            // is gone does nothing.
            engine::Ref<SelectBikeUIPanel> self(this);
            buy->onClick.AddListener([self, index] {
                if (SelectBikeUIPanel* panel = self.Get()) panel->UnlockBike(index, false);
            });
        }
    }
}

void SelectBikeUIPanel::Apply() {
    SelectBikeController* controller = Controller();
    if (controller == nullptr) return;
    controller->ApplySelectedBike();
    // Saved after the controller has written the applied bike, so that the save comes after the
    // new choice.
    SaveToServer();
    SetupSelectButton();
}

// isActive means the bike is not bought yet. An owned bike shows apply and customize, one that can
// be bought shows buy, and one out of order shows the lock panel with neither buy nor apply.
void SelectBikeUIPanel::SetActive(bool isActive, int index) {
    SelectBikeController* controller = Controller();
    if (controller == nullptr) return;
    bool offered = isActive;
    if (isActive && index > 0 && !controller->CanBuy(index)) {
        offered = false;
        // Names the first unbought bike and not the direct predecessor, as that is the one that
        // can be bought now. With bikes 0 and 1 bought and bike 4 shown, CanBuy(4) fails on bike
        // 3, but the text asks for bike 2.
        const int first = controller->GetFirstNotPurchasedIndex();
        const std::string id = first > 0 ? controller->Bikes[static_cast<std::size_t>(first)].GetId() : std::string();
        if (engine::Text* text = LockPlayerText.Get())
            text->set_text(id.empty() ? std::string() : "unlock " + id + " first");
        Show(LockPlayerPanel, true);
    } else {
        Show(LockPlayerPanel, false);
    }
    if (engine::Button* buy = BuyButton.Get()) buy->gameObject()->SetActive(offered);
    Show(CurrentItemLocked, offered);
    if (engine::Button* apply = ApplySelectedBikeButton.Get()) apply->gameObject()->SetActive(!isActive);
    Show(CustomizeCurrentItem, !isActive);
}

void SelectBikeUIPanel::UnlockBike(int index, bool isFree) {
    SelectBikeController* controller = Controller();
    if (controller == nullptr) return;
    const bool bought = controller->BuyBike(index, isFree);
    // After a refused payment the bike stays on offer; after a purchase the view changes to the
    // owned one.
    SetActive(!bought, index);
    SetupSelectButton();
}

void SelectBikeUIPanel::SetupSelectButton() {
    const SelectBikeController* controller = Controller();
    if (controller == nullptr) return;
    // A changed stroke makes the bike already in use applicable again, so the new engine can be
    // confirmed. The flag is only read here; SetStrokeChanged sets it.
    const bool applied = controller->GetSelectedId() == SelectBikeController::GetAppliedPref(false) && !StrokeIsChanged;
    if (engine::Text* text = CurrentItemApplyText.Get()) {
        text->set_text(applied ? "APPLIED" : "APPLY");
        engine::Color color = text->color();
        // Only the alpha changes, so the label keeps its own colour while it is dimmed.
        color.a = applied ? 0.7f : 1.0f;
        text->set_color(color);
    }
    if (engine::Button* apply = ApplySelectedBikeButton.Get()) apply->set_interactable(!applied);
}

}  // namespace mx
