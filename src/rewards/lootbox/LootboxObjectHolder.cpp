/*
 * Moves one lootbox from Closed through CountdownTimer to AwaitOpen, where its contents are opened
 * one by one. A tap on a closed box shows the popup whose confirm starts the countdown.
 * ProcessLootbox watches the end time, stores the new state and then acts as a tap itself to bring
 * up the opening panel. Changes go to the record and the view first and then to LootboxStore,
 * because the row is rebuilt from the stored list.
 */
#include "src/rewards/lootbox/LootboxObjectHolder.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/TextGraphic.h"
#include "src/frame/Singleton.h"
#include "src/frame/ui/PopupController.h"
#include "src/frame/ui/PopupInfo.h"
#include "src/frame/ui/StandardPopup.h"
#include "src/frame/ui/StandardPopupData.h"
#include "src/account/economy/SharedUtcClock.h"
#include "src/rewards/lootbox/LootboxIconsViewItem.h"
#include "src/rewards/lootbox/LootboxManager.h"
#include "src/rewards/lootbox/LootboxStore.h"
#include "src/rewards/opening/OpenLootboxPanel.h"

namespace mx {

// Changes only the record and the view; the caller stores the box afterwards, or the change is
// lost when the row is rebuilt.
void LootboxObjectHolder::SetState(LootboxOpeningState state) {
    LootboxData.CurrentOpeningState = state;
    if (LootboxIconsViewItem* view = ViewItems.Get()) view->InitializeState(state);
}

void LootboxObjectHolder::Initialize(LootboxManager* manager) {
    Manager = manager;
    // Catches a countdown that ran out while no holder was watching it. The comparison is strict,
    // as in ProcessLootbox: with an end of 5000, a clock at 5000 still waits and 5001 ends it.
    if (WhenReadyToOpenDT && SharedUtcClock::NowMilliseconds() > *WhenReadyToOpenDT &&
        LootboxData.CurrentOpeningState != LootboxOpeningState::AwaitOpen) {
        SetState(LootboxOpeningState::AwaitOpen);
        LootboxStore::Update(LootboxData);
    }
    if (LootboxIconsViewItem* view = ViewItems.Get()) view->InitializeState(LootboxData.CurrentOpeningState);
}

void LootboxObjectHolder::ProcessLootbox() {
    if (LootboxData.CurrentOpeningState != LootboxOpeningState::CountdownTimer) return;
    if (LootboxIconsViewItem* view = ViewItems.Get()) view->UpdateTimerText(WhenReadyToOpenDT);
    if (!WhenReadyToOpenDT || SharedUtcClock::NowMilliseconds() <= *WhenReadyToOpenDT) return;
    // The state has to change first: OnItemClick then takes its AwaitOpen branch, and the next
    // frame returns at the first check instead of ending the countdown again.
    SetState(LootboxOpeningState::AwaitOpen);
    LootboxStore::Update(LootboxData);
    Singleton<PopupController>::Instance()->CloseAllPopups();
    OnItemClick();
}

void LootboxObjectHolder::OnItemClick() {
    engine::Debug::Log(std::string("Lootbox tapped in state ") + ToString(LootboxData.CurrentOpeningState));
    LootboxManager* manager = Manager.Get();
    switch (LootboxData.CurrentOpeningState) {
        case LootboxOpeningState::Closed: {
            if (manager == nullptr) return;
            manager->ActivateLootboxFxByType(LootboxData.CurrenType);
            // The popup label and the callbacks of the row's views are cleared, so a countdown
            // started earlier does not write its time into the popup about to open.
            manager->currentTextInPopup = nullptr;
            for (const auto& holder : manager->Holders()) {
                if (LootboxIconsViewItem* view = holder->ViewItems.Get()) view->timerUpdatedCallback = nullptr;
            }
            auto* popups = Singleton<PopupController>::Instance();
            StandardPopupData data;
            // The holder lives while the row is not rebuilt; a rebuild makes the popup's confirm a no-op.
            std::weak_ptr<LootboxObjectHolder> weak;
            // The class cannot make a shared pointer from this, so it looks up its owner in the
            // row.
            for (const auto& holder : manager->Holders()) {
                if (holder.get() == this) weak = holder;
            }
            data.YesButtonCallback = [weak] {
                if (auto h = weak.lock()) h->OnConfirmStartTimerFromPopupCallback();
            };
            data.YesButtonText = "Start open\n" + std::to_string(LootboxData.SecondsToOpen) + " sec.";
            const LootboxType type = LootboxData.CurrenType;
            // Each callback compares the box's type with its own wanted one: for a silver box the
            // three set their objects off, on and off.
            auto showFor = [type](LootboxType wanted) {
                return [type, wanted](engine::Object* o) {
                    if (auto* go = dynamic_cast<engine::GameObject*>(o)) go->SetActive(type == wanted);
                };
            };
            data.OptionalCallbacks = {
                showFor(LootboxType::Bronze), showFor(LootboxType::Silver), showFor(LootboxType::Gold),
                [m = engine::Ref<LootboxManager>(manager)](engine::Object* o) {
                    auto* go = dynamic_cast<engine::GameObject*>(o);
                    LootboxManager* lm = m.Get();
                    if (go != nullptr && lm != nullptr) {
                        // The label is known only once this callback receives its object; until
                        // then UpdateTimerTextInPopup finds none and does nothing.
                        lm->currentTextInPopup = go->GetComponentInChildren<engine::TextGraphic>(true);
                    }
                }};
            popups->ShowPopup(
                PopupInfo<StandardPopup>(popups->GetPopupByType(TwinablePopup::StartLootboxOpeningPopup), false), data);
            break;
        }
        case LootboxOpeningState::AwaitOpen: {
            if (manager == nullptr) return;
            manager->ActivateLootboxFxByType(LootboxData.CurrenType);
            const LootboxFxVisual* fx = manager->FxOf(LootboxData.CurrenType);
            OpenLootboxPanel* panel = manager->OpenLootboxPanel.Get();
            if (fx == nullptr || panel == nullptr) {
                engine::Debug::LogError("Lootboxes: no opening panel or effect for this box type in the scene");
                return;
            }
            for (const auto& holder : manager->Holders()) {
                if (holder.get() == this) panel->Show(*fx, holder);
            }
            break;
        }
        case LootboxOpeningState::CountdownTimer:
        case LootboxOpeningState::Open:
            break;
    }
}

void LootboxObjectHolder::OnConfirmStartTimerFromPopupCallback() {
    // A repeated confirm must not start the countdown afresh.
    if (LootboxData.CurrentOpeningState != LootboxOpeningState::Closed) return;
    if (LootboxIconsViewItem* view = ViewItems.Get()) {
        engine::Ref<LootboxManager> manager = Manager;
        view->timerUpdatedCallback = [manager](const std::string& text) {
            if (LootboxManager* m = manager.Get()) m->UpdateTimerTextInPopup(text);
        };
    }
    // The cast comes before the multiplication because an int product would overflow above 2147483
    // s. With 30 s the end lies 30000 ms from now.
    LootboxData.WhenReadyToOpen =
        SharedUtcClock::NowMilliseconds() + static_cast<std::int64_t>(LootboxData.SecondsToOpen) * 1000;
    // The record's value is the one stored and this one is what the countdown reads, so the two
    // must agree.
    WhenReadyToOpenDT = LootboxData.WhenReadyToOpen;
    SetState(LootboxOpeningState::CountdownTimer);
    LootboxStore::Update(LootboxData);
}

std::optional<LootboxContent> LootboxObjectHolder::OnOpenLootboxTap() {
    for (LootboxContent& content : LootboxData.LootboxContent) {
        if (content.Opened) continue;
        content.Opened = true;
        const LootboxContent opened = content;
        LootboxStore::Update(LootboxData);
        // The rebuild reads the store, so the box is stored before it. It also drops the row's
        // pointer to this holder, so the caller must own one across the call; the content was
        // copied beforehand and no member is used afterwards.
        if (LootboxManager* manager = Manager.Get()) manager->RecreateLootboxesHoldersFromPrefs();
        return opened;
    }
    return std::nullopt;
}

void LootboxObjectHolder::ClearHoldedData() {
    if (LootboxIconsViewItem* view = ViewItems.Get()) engine::Object::DestroyImmediate(view->gameObject());
}

}  // namespace mx
