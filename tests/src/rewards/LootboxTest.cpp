/*
 * Checks a lootbox from joining the stored list to leaving it: counting down, becoming ready, and
 * being opened one content at a time. Boxes go into the preference store through the manager's
 * static call, a row built from that list gives each box a holder, and the checks read the
 * holders, their views and the store. Time comes from the fixture's clock, which the tests move by
 * hand in milliseconds.
 */
#include <memory>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/frame/PrefsHelper.h"
#include "src/rewards/lootbox/LootboxIconsViewItem.h"
#include "src/rewards/lootbox/LootboxManager.h"
#include "src/rewards/lootbox/LootboxStore.h"

namespace mx::test {
namespace {

// All contents are coins, one per amount, in the order in which the taps are expected to hand them
// out. The countdown test's expected texts rest on the default of 30 seconds.
LootboxData Box(LootboxType type, std::vector<int> amounts, int seconds = 30) {
    LootboxData box;
    box.CurrenType = type;
    box.SecondsToOpen = seconds;
    for (int a : amounts) box.LootboxContent.push_back({LootboxContentType::Coins, a, false, {}});
    return box;
}

class LootboxTest : public RewardsFixture {
protected:
    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The menu's row: a view template with its state marks and countdown text.
    LootboxManager* Row() {
        auto* row = engine::GameObject::Create("Row");
        auto* tpl = Child("Item", row);
        auto* view = tpl->AddComponent<LootboxIconsViewItem>();
        view->TapToOpenTopText = Child("Tap", tpl);
        view->OpenPseudoButton = Child("Open", tpl);
        view->TimerView = Child("Timer", tpl);
        view->TimerText = Child("Text", tpl)->AddComponent<engine::Text>();
        view->ItemButton = tpl->AddComponent<engine::Button>();
        tpl->SetActive(false);
        auto* manager = engine::GameObject::Create("Lootboxes")->AddComponent<LootboxManager>();
        // Must be set before the step below: callers read Holders() as soon as this returns and
        // expect the stored boxes to have their views by then.
        manager->ItemTemplate = view;
        runtime_->Step(kFrame);
        return manager;
    }
    static std::string TimerText(const LootboxObjectHolder& holder) {
        return holder.ViewItems.Get()->TimerText.Get()->text();
    }
};

// Parts of a second are dropped, so 29,990 ms reads 29 seconds. Whole days are dropped too, and a
// time already past reads as zero rather than negative.
TEST_F(LootboxTest, CountdownTextsShowTheDaysHours) {
    EXPECT_EQ(LootboxIconsViewItem::FormatRemaining(29'990), "00:00:29");
    EXPECT_EQ(LootboxIconsViewItem::FormatRemaining(90'000'000 - 10), "00:59:59");  // a day and 59:59
    EXPECT_EQ(LootboxIconsViewItem::FormatRemaining(-5'000), "00:00:00");
}

// A confirmed box counts down on the UTC clock, survives a restart with its end time, and becomes ready
// at the rebuild after its end without the panel opening.
TEST_F(LootboxTest, ACountdownCarriesOnAcrossARestart) {
    LootboxManager::AddNewLootbox(Box(LootboxType::Gold, {100}), false);
    LootboxManager* row = Row();
    ASSERT_EQ(row->Holders().size(), 1u);
    LootboxObjectHolder& holder = *row->Holders()[0];
    EXPECT_EQ(holder.LootboxData.CurrentOpeningState, LootboxOpeningState::Closed);
    holder.OnConfirmStartTimerFromPopupCallback();
    // 16 ms into the 30,000, 29,984 ms remain, which shows as 29 seconds.
    clock_->now += 16;
    runtime_->Step(kFrame);
    EXPECT_EQ(TimerText(holder), "00:00:29");

    clock_->now += 10'000;
    Restart();
    // 25,016 ms have now passed since the confirmation, part of them before the restart, so 4,984
    // ms remain and the text reads 4 seconds.
    clock_->now += 15'000;
    LootboxManager* again = Row();
    ASSERT_EQ(again->Holders().size(), 1u);
    EXPECT_EQ(again->Holders()[0]->LootboxData.CurrentOpeningState, LootboxOpeningState::CountdownTimer);
    runtime_->Step(kFrame);
    EXPECT_EQ(TimerText(*again->Holders()[0]), "00:00:04");

    // At 31,016 ms the end is 1,016 ms past, so the rebuilt row must find the box ready and the
    // store must hold that state too.
    clock_->now += 6'000;
    Restart();
    LootboxManager* later = Row();
    ASSERT_EQ(later->Holders().size(), 1u);
    EXPECT_EQ(later->Holders()[0]->LootboxData.CurrentOpeningState, LootboxOpeningState::AwaitOpen);
    EXPECT_EQ(LootboxStore::Read()->at(0).CurrentOpeningState, LootboxOpeningState::AwaitOpen);
}

// Boxes show in the order added; a box whose last content is opened leaves the list and its view.
TEST_F(LootboxTest, OpenedBoxesLeaveTheListInOrder) {
    LootboxManager::AddNewLootbox(Box(LootboxType::Bronze, {10, 20}), false);
    LootboxManager::AddNewLootbox(Box(LootboxType::Silver, {30}), false);
    LootboxManager* row = Row();
    ASSERT_EQ(row->Holders().size(), 2u);
    EXPECT_EQ(row->Holders()[0]->LootboxData.CurrenType, LootboxType::Bronze);
    // This copy of the shared pointer keeps the holder alive once the list lets go of it, so the
    // emptied box can still be tapped and must return nothing.
    std::shared_ptr<LootboxObjectHolder> first = row->Holders()[0];
    EXPECT_EQ(first->OnOpenLootboxTap()->Amount, 10);
    EXPECT_EQ(row->Holders().size(), 2u);
    EXPECT_EQ(first->OnOpenLootboxTap()->Amount, 20);
    EXPECT_FALSE(first->OnOpenLootboxTap());
    ASSERT_EQ(row->Holders().size(), 1u);
    EXPECT_EQ(row->Holders()[0]->LootboxData.CurrenType, LootboxType::Silver);
    EXPECT_EQ(LootboxStore::Read()->size(), 1u);
}

// A stored list that cannot be read is kept aside and logged before a new box starts a new list.
TEST_F(LootboxTest, AnUnreadableStoredListIsKeptAside) {
    PrefsHelper::SetString(LootboxStore::Key, "[{\"UniqueId\": \"truncated");
    LootboxManager* row = Row();
    EXPECT_TRUE(row->Holders().empty());
    // The row already exists here, so the new box must reach both the fresh stored list and the
    // live holders.
    LootboxManager::AddNewLootbox(Box(LootboxType::Gold, {5}), true);
    EXPECT_EQ(PrefsHelper::GetString(LootboxStore::UnreadableKey), "[{\"UniqueId\": \"truncated");
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "kept under \"CurrentLootboxes_Unreadable\""));
    ASSERT_EQ(LootboxStore::Read()->size(), 1u);
    EXPECT_EQ(row->Holders().size(), 1u);
}

}  // namespace
}  // namespace mx::test
