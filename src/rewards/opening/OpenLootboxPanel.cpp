/*
 * Drives one opening session as a chain of button clicks, tweens and a coroutine. Show stores the
 * effect and the content holder that the later handlers read, so it has to run before a tap can
 * open anything. A tap takes one content from the holder and hands it to ProcessCurrentContent,
 * which changes the currency first and only then waits for the reveal. Collecting clears the
 * reveal, prepares the buttons by what is left in the holder, and ends in Hide.
 */
#include "src/rewards/opening/OpenLootboxPanel.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/profile/IRatingSystem.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/AllServices.h"
#include "src/rewards/lootbox/LootboxObjectHolder.h"
#include "src/rewards/opening/Loot_Box_FX.h"

namespace mx {

namespace {
engine::Transform* TransformOf(const engine::Ref<engine::Button>& ref) {
    engine::Button* b = ref.Get();
    return b ? b->transform() : nullptr;
}
void SetShown(const engine::Ref<engine::Button>& ref, bool on) {
    if (engine::Button* b = ref.Get()) b->gameObject()->SetActive(on);
}
// The scale is zeroed before the object is activated, so the button does not appear at full size
// for a frame before it grows.
void Grow(const engine::Ref<engine::Button>& ref) {
    if (engine::Transform* t = TransformOf(ref)) {
        t->set_localScale({0.0f, 0.0f, 0.0f});
        t->gameObject()->SetActive(true);
        engine::DOScale(t, 1.0f, 0.5f)->SetEase(engine::Ease::InQuint);
    }
}
}  // namespace

// Finds the entry of RankInfo whose Rank, taken as an int, equals the player's current rank; the
// first match wins. A missing rating service, rank, dictionary or entry ends in the same fallback.
float OpenLootboxPanel::CurrentCaseCoefficient() {
    IRatingSystem* rating = AllServices::Container().Single<IRatingSystem>();
    const std::optional<int> rank = rating ? rating->GetCurrentRank() : std::nullopt;
    GameDictionaryManager* dictionary = GameDictionaryManager::Instance();
    if (rank && dictionary != nullptr && dictionary->GameDictionary) {
        for (const Data::LeagueInfo& league : dictionary->GameDictionary->RankInfo) {
            if (static_cast<int>(league.Rank) == *rank) return league.Preferences.CaseСoefficient;
        }
    }
    engine::Debug::LogWarning(
        "Lootboxes: no league entry for the current league; the contents are granted as they are");
    // A factor of 1 leaves the amount unchanged in Granted, so missing league data does not cost
    // the player the content.
    return 1.0f;
}

// The product is computed in double and cut toward zero: 1.5 x 5 = 7.5 grants 7. A zero or
// negative product grants 0, and one beyond the int range, such as 2 x 2000000000, is held at the
// int maximum because casting it would be undefined.
int OpenLootboxPanel::Granted(float k, int amount) {
    const double product = std::trunc(static_cast<double>(k) * static_cast<double>(amount));
    if (product <= 0.0) return 0;
    return product >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(product);
}

void OpenLootboxPanel::Show(const LootboxFxVisual& fx, std::shared_ptr<LootboxObjectHolder> holder) {
    // The click handlers hold this reference instead of a raw this, and do nothing once the panel
    // can no longer be resolved.
    engine::Ref<OpenLootboxPanel> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& ref, void (OpenLootboxPanel::*method)()) {
        if (engine::Button* b = ref.Get()) {
            // Show runs again for each opening; without clearing, one click would call the method
            // once per earlier Show.
            b->onClick.RemoveAllListeners();
            b->onClick.Add([self, method] {
                if (OpenLootboxPanel* p = self.Get()) (p->*method)();
            });
        }
    };
    bind(TapButton, &OpenLootboxPanel::OnTapButtonClick);
    bind(CollectButton, &OpenLootboxPanel::OnCollectButtonClick);
    bind(ClosePanelButton, &OpenLootboxPanel::OnClosePanelButtonClick);
    currentLootboxFx = fx;
    currentLootboxObjectHolder = std::move(holder);
    if (Loot_Box_FX* effect = currentLootboxFx.LootBoxFX.Get()) effect->Reset(true);
    // The previous tap shrank this button to zero, so its scale has to be restored before it is
    // shown again.
    if (engine::Transform* tap = TransformOf(TapButton)) tap->set_localScale({1.0f, 1.0f, 1.0f});
    SetShown(TapButton, true);
    SetShown(CollectButton, false);
    SetShown(ClosePanelButton, true);
    transform()->set_localScale({0.0f, 0.0f, 0.0f});
    gameObject()->SetActive(true);
    engine::DOScale(transform(), 1.0f, 0.5f)->SetEase(engine::Ease::InQuint);
}

// The panel is deactivated only when the half-second shrink completes; switching it off at once
// would cut the animation. The callback holds the game object by reference, as it may be gone by
// then.
void OpenLootboxPanel::Hide() {
    engine::Ref<engine::GameObject> panel(gameObject());
    engine::DOScale(transform(), 0.0f, 0.5f)->SetEase(engine::Ease::OutQuint)->OnComplete([panel] {
        if (engine::GameObject* go = panel.Get()) go->SetActive(false);
    });
}

void OpenLootboxPanel::OnTapButtonClick() {
    // This check also covers a missing holder, which the code below dereferences.
    if (!currentLootboxObjectHolder || currentLootboxObjectHolder->CountClosedContent() <= 0) {
        SetShown(ClosePanelButton, true);
        return;
    }
    if (engine::Transform* tap = TransformOf(TapButton)) {
        engine::Ref<engine::GameObject> held(tap->gameObject());
        engine::DOScale(tap, 0.0f, 0.5f)->SetEase(engine::Ease::OutQuint)->OnComplete([held] {
            if (engine::GameObject* go = held.Get()) go->SetActive(false);
        });
    }
    // Closing is withdrawn while the reveal runs; OnCollectButtonClick brings the button back when
    // no closed content remains.
    SetShown(ClosePanelButton, false);
    if (Loot_Box_FX* effect = currentLootboxFx.LootBoxFX.Get()) effect->Open(true);
    if (std::optional<LootboxContent> content = currentLootboxObjectHolder->OnOpenLootboxTap()) {
        StartCoroutine(ProcessCurrentContent(*content));
    }
}

// The content is taken by value because the coroutine outlives the tap handler's local optional; a
// reference would dangle after the first wait.
engine::Routine OpenLootboxPanel::ProcessCurrentContent(LootboxContent content) {
    // The grant comes first: the content is already stored as opened, so it is never granted twice.
    if (content.LootboxContentType != LootboxContentType::None) {
        const int granted = Granted(CurrentCaseCoefficient(), content.Amount);
        if (CurrencyController* currencies = CurrencyController::Instance()) {
            // Coins go to the coin account, and every other type except None goes to the gem
            // account, so a new content type needs its own case here.
            Currency& account =
                content.LootboxContentType == LootboxContentType::Coins ? currencies->Coins : currencies->Gems;
            account.Increase(granted);
        } else {
            engine::Debug::LogError("Lootboxes: no currency accounts in the scene; the content is not granted");
        }
    }
    co_await engine::WaitForSeconds(1.5f);
    // The effect is looked up after the wait, since it may have gone during those 1.5 seconds. The
    // collect button follows 0.5 seconds later, 2 seconds after the start.
    if (Loot_Box_FX* effect = currentLootboxFx.LootBoxFX.Get()) effect->ShowContent(content);
    co_await engine::WaitForSeconds(0.5f);
    Grow(CollectButton);
}

void OpenLootboxPanel::OnCollectButtonClick() {
    Loot_Box_FX* effect = currentLootboxFx.LootBoxFX.Get();
    if (effect != nullptr) effect->CollectConent();
    if (!currentLootboxObjectHolder || currentLootboxObjectHolder->CountClosedContent() <= 0) {
        SetShown(ClosePanelButton, true);
    } else {
        Grow(TapButton);
        if (effect != nullptr) effect->Reset(false);
    }
    if (engine::Transform* collect = TransformOf(CollectButton)) {
        engine::Ref<OpenLootboxPanel> self(this);
        // The delay of 0.5 and the shrink of 0.5 put Hide about 1 second after the click, and the
        // panel goes inactive about half a second later. This happens whether or not closed
        // content remains.
        engine::DOScale(collect, 0.0f, 0.5f)->SetDelay(0.5f)->SetEase(engine::Ease::OutQuint)->OnComplete([self] {
            if (OpenLootboxPanel* p = self.Get()) p->Hide();
        });
    }
}

}  // namespace mx
