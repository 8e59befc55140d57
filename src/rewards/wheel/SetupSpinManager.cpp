/*
 * Counts the wheel spins left and switches the buttons that go with them. SetSpinCount grants two
 * spins after a win and one otherwise, and each finished spin reported by Wheel reaches Spined,
 * which takes one off.
 */
#include "src/rewards/wheel/SetupSpinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "src/rewards/ads/VantraAdsButton.h"
#include "src/rewards/wheel/SpinWheelManager.h"

namespace mx {

SetupSpinManager* SetupSpinManager::Instance() {
    // Falls back to a scene search when no instance is registered, for example before Awake; the
    // result isn't stored.
    if (SetupSpinManager* held = _instance.Get()) return held;
    return engine::Object::FindObjectOfType<SetupSpinManager>(true);
}

void SetupSpinManager::Awake() {
    _instance = this;
}

void SetupSpinManager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the other
    // one registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void SetupSpinManager::OnEnable() {
    // Paired with the removal in OnDisable, so that one spin isn't counted twice after enabling
    // again.
    if (SpinWheelManager* wheel = Wheel.Get()) wheel->OnFinishedSpinEvent.Add(this, &SetupSpinManager::Spined);
}

void SetupSpinManager::OnDisable() {
    if (SpinWheelManager* wheel = Wheel.Get()) wheel->OnFinishedSpinEvent.Remove(this, &SetupSpinManager::Spined);
}

void SetupSpinManager::SetSpinCount(bool isWin) {
    _spinCount = isWin ? 2 : 1;
    if (engine::GameObject* noAd = NoAdEntryButton.Get()) noAd->SetActive(isWin);
    if (engine::GameObject* watchAd = WatchAdEntryButton.Get()) watchAd->SetActive(!isWin);
}

void SetupSpinManager::Spined() {
    // After a win the count goes from 2 to 1 and the ad button replaces the free one; the next
    // spin reaches 0 and disables both.
    --_spinCount;
    if (_spinCount <= 0) {
        if (engine::Button* free = FreeSpinButton.Get()) free->set_interactable(false);
        if (engine::Button* ad = AdSpinButton.Get()) ad->set_interactable(false);
        if (VantraAdsButton* ads = AdButton.Get()) ads->SetInteractForceDisabled(true);
        return;
    }
    SetActiveAds(true);
    SetActiveFree(false);
}

void SetupSpinManager::SetActiveAds(bool active) {
    if (engine::Button* ad = AdSpinButton.Get()) {
        ad->gameObject()->SetActive(active);
        ad->set_interactable(active);
    }
    // This call takes the opposite sense, hence the negation.
    if (VantraAdsButton* ads = AdButton.Get()) ads->SetInteractForceDisabled(!active);
}

void SetupSpinManager::SetActiveFree(bool active) {
    if (engine::Button* free = FreeSpinButton.Get()) {
        free->gameObject()->SetActive(active);
        free->set_interactable(active);
    }
}

void SetupSpinManager::SetActiveFake() {
    SetActiveAds(false);
    SetActiveFree(false);
    if (engine::GameObject* placeholder = Placeholder.Get()) placeholder->SetActive(true);
}

}  // namespace mx
