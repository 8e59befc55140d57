/*
 * Builds the row of lootboxes from the stored list and drives it. Each stored box becomes a
 * holder, with a copy of the item template as its view, and Update lets the holders advance their
 * countdowns. A new box goes to LootboxStore first and is shown by rebuilding the whole row. A
 * rebuild replaces all holders, so a pointer to one can outlive its place in the row.
 */
#include "src/rewards/lootbox/LootboxManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "src/rewards/lootbox/LootboxStore.h"
#include "src/rewards/opening/Loot_Box_FX.h"

namespace mx {

void LootboxManager::Start() {
    RecreateLootboxesHoldersFromPrefs();
}

void LootboxManager::Update() {
    // The expiry step may open the panel but never rebuilds the list, so the walk stays valid.
    const auto holders = _currentLotboxesHolders;
    for (const auto& holder : holders) holder->ProcessLootbox();
}

void LootboxManager::AddNewLootbox(const LootboxData& box, bool updateView) {
    LootboxStore::Add(box);
    if (!updateView) return;
    if (auto* manager = engine::Object::FindObjectOfType<LootboxManager>()) {
        manager->RecreateLootboxesHoldersFromPrefs();
    } else {
        engine::Debug::LogWarning("Lootboxes: no lootbox row in the scene to show the new box");
    }
}

void LootboxManager::RecreateLootboxesHoldersFromPrefs() {
    // The old views go before the read, so a list that cannot be decoded leaves the row empty; the
    // stored text is not touched on that path.
    for (const auto& holder : _currentLotboxesHolders) holder->ClearHoldedData();
    _currentLotboxesHolders.clear();
    const auto boxes = LootboxStore::Read();
    if (!boxes) {
        engine::Debug::LogError("Lootboxes: the stored list cannot be read; no lootbox is shown");
        return;
    }
    LootboxIconsViewItem* tpl = ItemTemplate.Get();
    for (const LootboxData& box : *boxes) {
        auto holder = std::make_shared<LootboxObjectHolder>();
        holder->LootboxData = box;
        // Without a template the holders are still made, and their countdowns run unseen.
        if (tpl != nullptr) {
            engine::GameObject* copy = engine::Object::Instantiate(tpl->gameObject(), tpl->transform()->parent());
            copy->SetActive(true);
            if (auto* view = copy->GetComponent<LootboxIconsViewItem>()) {
                view->AssingIcons(_icons.GetIconsByType(box.CurrenType));
                // A weak pointer keeps the button from holding a replaced holder alive; a tap
                // after that does nothing.
                std::weak_ptr<LootboxObjectHolder> weak = holder;
                if (engine::Button* button = view->ItemButton.Get()) {
                    button->onClick.Add([weak] {
                        if (auto h = weak.lock()) h->OnItemClick();
                    });
                }
                holder->ViewItems = view;
            }
        }
        // The end time and the view must be in place before Initialize, which compares the time
        // with the clock and sets the view's marks. A value of -1 leaves the optional empty.
        if (box.WhenReadyToOpen >= 0) holder->WhenReadyToOpenDT = box.WhenReadyToOpen;
        holder->Initialize(this);
        _currentLotboxesHolders.push_back(holder);
    }
}

void LootboxManager::UpdateLootboxInPrefs(const LootboxData& box) {
    LootboxStore::Update(box);
}

void LootboxManager::ActivateLootboxFxByType(LootboxType type) {
    for (const LootboxFxVisual& fx : LottboxesFXViews) {
        // Matching effects go on and the others off in one pass, so the effect of a previous type
        // does not stay active.
        if (Loot_Box_FX* effect = fx.LootBoxFX.Get()) effect->gameObject()->SetActive(fx.LootboxType == type);
    }
}

const LootboxFxVisual* LootboxManager::FxOf(LootboxType type) const {
    for (const LootboxFxVisual& fx : LottboxesFXViews) {
        if (fx.LootboxType == type) return &fx;
    }
    return nullptr;
}

void LootboxManager::UpdateTimerTextInPopup(const std::string& text) {
    if (engine::TextGraphic* t = currentTextInPopup.Get()) t->set_text(text);
}

// The box starts in AwaitOpen, so a tap leads to the opening panel without a countdown. With opens
// = 3 it holds three contents of 100 coins.
void LootboxManager::AddTestLootbox(LootboxType type, int opens, int timeToOpen) {
    LootboxData box;
    box.CurrenType = type;
    for (int i = 0; i < opens; ++i) box.LootboxContent.push_back({LootboxContentType::Coins, 100, false, {}});
    box.SecondsToOpen = timeToOpen;
    box.CurrentOpeningState = LootboxOpeningState::AwaitOpen;
    AddNewLootbox(box, true);
}

}  // namespace mx
