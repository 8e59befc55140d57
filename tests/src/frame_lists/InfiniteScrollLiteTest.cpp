/*
 * Checks a vertical list that repeats short contents, coasts after a fling, settles with an item
 * at its centre and presses that item's button. The fixture builds lists whose buttons count their
 * presses by name, so a copy counts under its source. Tests move the list by touch or by
 * GoToTarget, run enough frames for it to come to rest, and compare the item nearest the centre
 * with the one the list reports as selected. The stored index goes through PrefsHelper under the
 * list's ScrollID.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/UiTestDriver.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/lists/InfiniteScrollLite.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using engine::UiTestDriver;

class InfiniteScrollLiteTest : public CanvasFixture {
protected:
    // A 300 x 500 list at the screen centre with `count` items named "Bike<i>(Clone)"; each item's button
    // counts its presses. The list wakes (and builds) once its items are in place.
    InfiniteScrollLite* List(int count, int needCopies = -1, bool toLatest = false) {
        engine::RectTransform* rect = Box("List", {300, 500});
        // Inactive until items and settings are in place; the list builds itself on waking and
        // would otherwise find nothing.
        rect->gameObject()->SetActive(false);
        for (int i = 0; i < count; ++i) {
            const std::string name = "Bike" + std::to_string(i);
            engine::RectTransform* item = engine::RectTransform::Create(name + "(Clone)", rect);
            item->set_sizeDelta({300, 50});
            // The name is captured by value, as the loop variable is gone by the time a button is
            // pressed. The listener is carried over to copies of the item.
            item->gameObject()->AddComponent<engine::Button>()->onClick.Add([this, name] { ++presses_[name]; });
            auto* text = engine::RectTransform::Create("Label", item)->gameObject()->AddComponent<engine::SdfText>();
            text->set_text(name);
            // Labels let touches through, so they land on the item's button.
            text->set_raycastTarget(false);
        }
        engine::RectTransform::Create("Template", rect);  // not an item: made in the editor, not at run time
        auto* list = rect->gameObject()->AddComponent<InfiniteScrollLite>();
        list->NeedCopies = needCopies;
        list->ScrollID = "BikeList";
        list->ToLatestAppliedOnInit = toLatest;
        rect->gameObject()->SetActive(true);
        return list;
    }

    // The item nearest the list's centre.
    static engine::RectTransform* Centred(const InfiniteScrollLite& list) {
        // An item is centred when its anchored y is 0, so the smallest distance from 0 wins; on a
        // tie the earlier item stays. An empty list gives null.
        engine::RectTransform* best = nullptr;
        for (const auto& item : list._items) {
            if (best == nullptr || std::abs(item->anchoredPosition().y) < std::abs(best->anchoredPosition().y)) {
                best = item.Get();
            }
        }
        return best;
    }
    static std::string TextOf(const engine::RectTransform* item) {
        return item->GetComponentInChildren<engine::SdfText>(true)->text();
    }
    int TotalPresses() const {
        int total = 0;
        for (const auto& [name, count] : presses_) total += count;
        return total;
    }

    std::map<std::string, int> presses_;
};

// NeedCopies of -1 lets the list choose. Here 3 and 5 items get six extra sets (3 + 18 = 21), 6, 8
// and 10 get two (6 + 12 = 18), and 11 get none. A positive number is the count of extra sets, so
// 1 item with 2 gives 3, while 0 and -2 add nothing.
TEST_F(InfiniteScrollLiteTest, CopiesFillAShortListAndEveryItemIsLaidOutUnderTheLast) {
    struct Case {
        int items, needCopies, expected;
    };
    const Case cases[] = {{3, -1, 21},  {5, -1, 35}, {6, -1, 18}, {8, -1, 24}, {10, -1, 30},
                          {11, -1, 11}, {11, 1, 22}, {3, 0, 3},   {3, -2, 3},  {1, 2, 3}};
    for (const Case& c : cases) {
        InfiniteScrollLite* list = List(c.items, c.needCopies);
        SCOPED_TRACE(std::to_string(c.items) + " items, NeedCopies " + std::to_string(c.needCopies));
        ASSERT_TRUE(list->Inited);
        ASSERT_EQ(static_cast<int>(list->_items.size()), c.expected);
        // AddedItems holds the copies alone, whereas _items holds sources and copies together.
        EXPECT_EQ(static_cast<int>(list->AddedItems.size()), c.expected - c.items);
        for (std::size_t i = 0; i < list->_items.size(); ++i) {
            // Items are 50 high and sit edge to edge downwards from 0. No frame has run yet, so
            // settling has not shifted them.
            EXPECT_EQ(list->_items[i]->anchoredPosition(), engine::Vector2(0.0f, -50.0f * static_cast<float>(i)));
        }
        // Copies keep their source's order: the second set starts again with the first item.
        if (c.expected > c.items) {
            EXPECT_EQ(TextOf(list->_items[static_cast<std::size_t>(c.items)].Get()), "Bike0");
        }
        engine::Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(InfiniteScrollLiteTest, ARebuildReplacesTheCopiesAndACopyActsLikeItsSource) {
    InfiniteScrollLite* list = List(3);
    // With three sources, index 4 is the second item of the first extra set, hence Bike1.
    list->_items[4]->GetComponent<engine::Button>()->onClick.Invoke();  // a copy of item 1
    EXPECT_EQ(presses_["Bike1"], 1);
    list->Reinit();
    EXPECT_EQ(list->_items.size(), 21u);
    // Three sources, 18 copies and the template. Copies left over from the first build would raise
    // the count.
    EXPECT_EQ(list->transform()->childCount(), 3 + 18 + 1);
}

TEST_F(InfiniteScrollLiteTest, SettlesOnTheNearestItemAndPressesItOnce) {
    InfiniteScrollLite* list = List(11);
    Frames(60);
    ASSERT_NE(list->_latestSelected.Get(), nullptr);
    EXPECT_EQ(list->_latestSelected.Get(), Centred(*list));
    // Settling may stop a little off the centre, within 4 units of an item 50 high.
    EXPECT_LE(std::abs(Centred(*list)->anchoredPosition().y), 4.0f);
    // Coming to rest presses the item once, not again in each frame it stays centred.
    EXPECT_EQ(TotalPresses(), 1);
}

TEST_F(InfiniteScrollLiteTest, AFlingCoastsSlowsAndPressesTheItemItStopsOnExactlyOnce) {
    InfiniteScrollLite* list = List(11);
    Frames(60);
    // Forgets the press from the first settling, so that only the fling is counted.
    presses_.clear();
    UiTestDriver::Drag(*runtime_, Centre, {Centre.x, Centre.y + 300.0f}, 10, FrameSeconds);
    EXPECT_FALSE(list->holded);
    const float afterRelease = list->_velocity;
    // The check for more than 5 also makes sure that the next slowing step cannot bring the
    // velocity to zero.
    EXPECT_LT(afterRelease, -5.0f);  // moving up with the finger
    runtime_->Step();
    // Coasting takes 50 a second off the speed; the velocity is negative here, so slowing down
    // adds to it.
    EXPECT_NEAR(list->_velocity, afterRelease + 50.0f * FrameSeconds, 1e-4f);
    Frames(120);
    EXPECT_EQ(list->_latestSelected.Get(), Centred(*list));
    EXPECT_LE(std::abs(Centred(*list)->anchoredPosition().y), 4.0f);
    EXPECT_EQ(TotalPresses(), 1);
    EXPECT_EQ(presses_[TextOf(Centred(*list))], 1);
}

TEST_F(InfiniteScrollLiteTest, ATapBelowTheCentreScrollsThatItemThereButADragDoesNot) {
    InfiniteScrollLite* list = List(11);
    Frames(60);
    const std::string centred = TextOf(Centred(*list));
    engine::RectTransform* twoBelow = nullptr;
    for (const auto& item : list->_items) {
        // Two items of 50 below the centre is y -100. The margin of 5 covers the 4 units that
        // settling may be off.
        if (std::abs(item->anchoredPosition().y + 100.0f) < 5.0f) twoBelow = item.Get();
    }
    ASSERT_NE(twoBelow, nullptr);

    // The finger ends where it began, so only the movement in between separates this from a tap.
    // Once it has counted as a drag, the release must not start a scroll.
    UiTestDriver::Down({Centre.x, Centre.y - 100.0f});
    UiTestDriver::Move({Centre.x, Centre.y - 60.0f});  // past the drag threshold
    UiTestDriver::Move({Centre.x, Centre.y - 100.0f});
    UiTestDriver::Up({Centre.x, Centre.y - 100.0f});
    EXPECT_FALSE(list->to_target);

    Frames(60);
    presses_.clear();
    // Corrects for the small offset left by settling, so that the tap meets the middle of the
    // item.
    UiTestDriver::Tap({Centre.x, Centre.y - 100.0f + (Centred(*list)->anchoredPosition().y)});
    EXPECT_TRUE(list->to_target);
    Frames(60);
    EXPECT_FALSE(list->to_target);
    EXPECT_NE(TextOf(Centred(*list)), centred);
    EXPECT_EQ(list->_latestSelected.Get(), Centred(*list));
    // The item scrolled to is pressed on arrival, and the tap itself must not add a second press.
    EXPECT_EQ(TotalPresses(), 1);
}

TEST_F(InfiniteScrollLiteTest, AnIndexPastTheEndScrollsToTheLastItemAndTheListStaysLive) {
    InfiniteScrollLite* list = List(11);
    Frames(10);
    // Index 50 is cut to the last of the 11 items. Without that the list would wait for a target
    // that does not exist.
    list->GoToTarget(50);
    Frames(80);
    EXPECT_FALSE(list->to_target);
    EXPECT_EQ(Centred(*list), list->_items.back().Get());
    EXPECT_EQ(list->_latestSelected.Get(), list->_items.back().Get());

    list->GoToTarget(-3);  // a negative index is the first item
    Frames(80);
    EXPECT_EQ(Centred(*list), list->_items.front().Get());

    // Stopping a running scroll (a new one, or by name) never leaves the list waiting for a target.
    list->GoToTarget(6);
    // One frame puts the first scroll under way, so the next request really has to replace a
    // running one.
    runtime_->Step();
    // Names are matched without regard to case: bike3 finds Bike3.
    list->GoToTarget("bike3");
    Frames(80);
    EXPECT_FALSE(list->to_target);
    EXPECT_EQ(TextOf(Centred(*list)), "Bike3");
    // An unknown name leads to the first item.
    list->GoToTarget("no such bike");
    Frames(80);
    EXPECT_EQ(Centred(*list), list->_items.front().Get());
    // A press must still be taken up, which shows that the earlier scrolls have not left the list
    // blocked.
    UiTestDriver::Down(Centre);
    EXPECT_TRUE(list->holded);
    UiTestDriver::Up(Centre);
}

TEST_F(InfiniteScrollLiteTest, ARebuildReturnsToTheStoredIndex) {
    // Stored before the list is made, because the list reads the index while it builds.
    PrefsHelper::SetInt("BikeList", 4);
    InfiniteScrollLite* list = List(11, -1, true);
    Frames(80);
    EXPECT_EQ(list->_latestSelected.Get(), list->_items[4].Get());
    EXPECT_EQ(TextOf(Centred(*list)), "Bike4");

    // Clears the selection by hand to reach the case in which there is nothing to store.
    list->_latestSelected.Reset();
    list->SetCurrentAsLatestApplied();  // nothing selected
    // The fallback of 99 tells a stored -1 from a missing key.
    EXPECT_EQ(PrefsHelper::GetInt("BikeList", 99), -1);
    // The stored -1 is not a usable position, so the rebuilt list goes to its first item.
    list->Reinit();
    Frames(80);
    EXPECT_EQ(TextOf(Centred(*list)), "Bike0");
    list->SetCurrentAsLatestApplied();
    EXPECT_EQ(PrefsHelper::GetInt("BikeList", 99), 0);

    PrefsHelper::DeleteKey("BikeList");
    // Moves away from the first item first, so that ending on Bike0 must be the work of the
    // rebuild.
    list->GoToTarget(7);
    Frames(80);
    list->Reinit();  // nothing stored: the first item
    Frames(80);
    EXPECT_EQ(TextOf(Centred(*list)), "Bike0");
}

}  // namespace
}  // namespace mx::test
