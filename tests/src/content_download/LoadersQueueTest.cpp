/*
 * Checks how the loaders queue orders, pauses, retries and drops downloads, using fake loaders
 * that finish when a test calls Succeed or Fail. Tests add loaders to the shared queue instance,
 * move game time by stepping the runtime, then compare start counts, bus events and the queue's
 * own fields. Successes take effect inside the call, while a failure is handled at the end of the
 * frame, so a step must follow Fail before its retry can be seen. Bus logs are created ahead of
 * the actions they record. The last tests reach the same queue through the menu scene and its
 * start-game order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/src/content_download/DownloadFixture.h"

namespace mx::test {
namespace {

class LoadersQueueTest : public QueueFixture {
protected:
    // The base set-up runs before the queue instance is fetched. A fatal assertion here makes
    // gtest skip the test body, so tests use queue_ without a null check.
    void SetUp() override {
        QueueFixture::SetUp();
        queue_ = LoadersQueue::Instance();
        ASSERT_NE(queue_, nullptr);
    }

    // The caller shares ownership of the loader, so a test can still call Succeed or Fail on an
    // item that the queue has already let go.
    std::shared_ptr<FakeLoader> Queue(const std::string& name, const std::string& group) {
        auto loader = FakeLoader::Make(name, group);
        queue_->Add(loader);
        return loader;
    }

    // Lets a failure's retry (at the end of the frame) happen.
    void EndFrame() { runtime_->Step(1.0f / 60.0f); }

    // Copies the names in the queue's present order, so a list taken earlier doesn't follow later
    // moves.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : queue_->_loaders) names.push_back(item->LoaderName());
        return names;
    }

    LoadersQueue* queue_ = nullptr;
};

// The queue is paused while items go in, so the order they are added in can't decide the first
// start. The two main2 items keep their order among themselves, as do the two division groups.
TEST_F(LoadersQueueTest, StartsTheMainGroupsInOrderThenTheOthersInQueueOrder) {
    queue_->Pause();
    auto division = Queue("d1_track", "division_1");
    auto bundle = Queue("track_a", "main3");
    auto texts = Queue("mx_texts", "main2");
    auto shop = Queue("mx_shop_v2", "main2");
    auto versions = Queue("mx_main_json", "main1");
    auto other = Queue("d2_track", "division_2");
    for (const auto& loader : {division, bundle, texts, shop, versions, other}) EXPECT_EQ(loader->starts, 0);

    queue_->Resume();
    // No frame is stepped between Succeed and the next check, so finishing one head must start the
    // next within the same call.
    for (const auto& expected : {versions, texts, shop, bundle, division, other}) {
        ASSERT_EQ(expected->starts, 1) << expected->LoaderName() << " should be the head now";
        EXPECT_TRUE(expected->IsDownloading());
        expected->Succeed();
    }
    EXPECT_EQ(queue_->QueueCount(), 0);
}

TEST_F(LoadersQueueTest, AMainItemStartsBesideAnotherGroupButWaitsBehindAHigherMainGroup) {
    auto division = Queue("d1_track", "division_1");
    ASSERT_EQ(division->starts, 1);
    auto bundle = Queue("track_a", "main3");
    EXPECT_EQ(bundle->starts, 1) << "a main3 item starts at once beside the on-demand download";
    EXPECT_TRUE(division->IsDownloading());

    // A main1 item passes the running main3 download and starts at once, whereas the main2 item
    // added next has to wait for main1 to finish.
    auto versions = Queue("mx_main_json", "main1");
    EXPECT_EQ(versions->starts, 1);
    auto texts = Queue("mx_texts", "main2");
    EXPECT_EQ(texts->starts, 0) << "the main1 head is downloading, so nothing else starts";
    versions->Succeed();
    EXPECT_EQ(texts->starts, 1);
}

// Adding is keyed by name and group together, but completion is keyed by name alone. That is why
// two "shared" items can coexist and one success empties the queue.
TEST_F(LoadersQueueTest, TheSameNameAndGroupIsQueuedOnceAndACompletionTakesEveryItemOfItsName) {
    BusLog<QueueItemAdd> adds;
    BusLog<QueueItemComplete> completes;
    queue_->Pause();
    auto first = Queue("shared", "division_1");
    queue_->Add(FakeLoader::Make("shared", "division_1"));
    EXPECT_EQ(queue_->QueueCount(), 1);
    EXPECT_EQ(adds.events.size(), 1u);

    auto second = Queue("shared", "division_2");
    EXPECT_EQ(queue_->QueueCount(), 2);
    // A group listed twice is counted twice: one item for division_1, one for division_2 and the
    // first again give 3 from a queue of two.
    EXPECT_EQ(queue_->CountOfGroup(std::array<std::string, 3>{"division_1", "division_2", "division_1"}), 3);

    queue_->Resume();
    second->Succeed();
    EXPECT_EQ(queue_->QueueCount(), 0);
    ASSERT_EQ(completes.events.size(), 1u);
    // The event carries the group of the loader that succeeded, division_2, although the
    // division_1 item was queued before it.
    EXPECT_EQ(completes.events[0].LoadGroup, "division_2");

    first->Succeed();
    EXPECT_EQ(completes.events.size(), 1u) << "an item no longer queued completes silently";
}

TEST_F(LoadersQueueTest, RefusesLoadersWithoutAPlainFileName) {
    engine::LogCapture log;
    for (const char* name : {"", "../escape", "levels/../../x", "..", "a\\b"}) {
        queue_->Add(FakeLoader::Make(name, "main3"));
    }
    // A null loader is refused without a crash, so the count below covers both bad names and a
    // missing object.
    queue_->Add(nullptr);
    EXPECT_EQ(queue_->QueueCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "refused an item"));
}

// Pausing holds back the start but not the add event, so listeners learn of an item before it can
// download.
TEST_F(LoadersQueueTest, WhilePausedItemsAreAnnouncedButStartOnlyOnResume) {
    BusLog<QueueItemAdd> adds;
    queue_->Pause();
    auto item = Queue("mx_texts", "main2");
    EXPECT_EQ(adds.events.size(), 1u);
    EXPECT_EQ(item->starts, 0);
    queue_->Resume();
    EXPECT_EQ(item->starts, 1);
    // Neither a repeated Resume nor a Changed call may start the head again while it is
    // downloading.
    queue_->Resume();
    queue_->Changed();
    EXPECT_EQ(item->starts, 1) << "a running head is not started twice";
}

TEST_F(LoadersQueueTest, AFailedItemIsRetriedAtTheEndWithoutBeingAnnouncedAgain) {
    BusLog<QueueItemAdd> adds;
    auto a = Queue("a", "main2");
    auto b = Queue("b", "main2");
    ASSERT_EQ(a->starts, 1);
    a->Fail();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"})) << "the retry waits for the end of the frame";
    EndFrame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    // The tries counter counts failures: one start that failed gives 1, and moving to the back
    // adds no second add event.
    EXPECT_EQ(a->DownloadTries(), 1);
    EXPECT_EQ(b->starts, 1);
    EXPECT_EQ(adds.events.size(), 2u);

    b->Succeed();
    EXPECT_EQ(a->starts, 1) << "a retry waits out its delay";
    Advance(LoadersQueue::kFirstRetryDelay);
    EXPECT_EQ(a->starts, 2);
}

// Fails the item whenever it is downloading and records the game time of each start, so both the
// number of attempts and the gaps between them can be checked.
TEST_F(LoadersQueueTest, AnItemThatKeepsFailingIsTriedABoundedNumberOfTimesThenGivenUp) {
    BusLog<QueueItemComplete> completes;
    BusLog<QueueItemsProgressFreeze> freezes;
    std::vector<std::string> gaveUp;
    queue_->ItemGaveUp.Add([&](const ServerLoaders::ServerLoader& item) { gaveUp.push_back(item.LoaderName()); });
    engine::LogCapture log;
    auto missing = Queue("mx_missing", "main2");
    std::vector<float> startedAt{engine::Time::time()};
    // Sixty seconds of game time bound the loop, so a queue that never gave up would fail the
    // checks below instead of hanging the test.
    const float deadline = engine::Time::time() + 60.0f;
    while (queue_->QueueCount() > 0 && engine::Time::time() < deadline) {
        // Taken before the failure and the frame step, so a start that happens during this step is
        // recorded with this step's time.
        const int before = missing->starts;
        if (missing->IsDownloading()) missing->Fail();
        EndFrame();
        if (missing->starts > before) startedAt.push_back(engine::Time::time());
    }
    EXPECT_EQ(missing->starts, LoadersQueue::kMaxDownloadFailures);
    ASSERT_EQ(startedAt.size(), static_cast<std::size_t>(LoadersQueue::kMaxDownloadFailures));
    // Each wait doubles the one before it.
    for (std::size_t i = 1; i < startedAt.size(); ++i) {
        // The shift gives factors 1, 2, 4 and so on: for i = 3 it is 1 << 2, four times the first
        // delay. Starts are seen at frame steps of 1/60 second, so the tolerance of 0.05 leaves
        // about three frames.
        const float expected = LoadersQueue::kFirstRetryDelay * static_cast<float>(1 << (i - 1));
        EXPECT_NEAR(startedAt[i] - startedAt[i - 1], expected, 0.05f) << "retry " << i;
    }
    EXPECT_EQ(queue_->QueueCount(), 0);
    EXPECT_EQ(gaveUp, std::vector<std::string>{"mx_missing"});
    // Giving up also sends one completion for the group, so whoever counts that group's items is
    // not left waiting for a file that won't arrive.
    ASSERT_EQ(completes.events.size(), 1u);
    EXPECT_EQ(completes.events[0].LoadGroup, "main2");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "gave up on \"mx_missing\""));
    EXPECT_TRUE(freezes.events.empty()) << "the retries end before the freeze watchdog";
}

TEST_F(LoadersQueueTest, ARetryWaitingOutItsDelayLetsTheNextItemStart) {
    auto a = Queue("a", "main2");
    auto b = Queue("b", "main3");
    a->Fail();
    EndFrame();
    EXPECT_EQ(b->starts, 1) << "the main2 item steps aside while it waits";
    b->Succeed();
    Advance(LoadersQueue::kFirstRetryDelay);
    EXPECT_EQ(a->starts, 2);
    a->Succeed();
    EXPECT_EQ(queue_->QueueCount(), 0);
}

// Relevance is consulted once the item has failed: instead of a retry it leaves the queue with a
// normal completion event.
TEST_F(LoadersQueueTest, AFailedItemThatIsNoLongerRelevantLeavesAsDone) {
    BusLog<QueueItemComplete> completes;
    auto bundle = Queue("track_a", "main3");
    bundle->relevant = false;
    bundle->Fail();
    EndFrame();
    EXPECT_EQ(queue_->QueueCount(), 0);
    ASSERT_EQ(completes.events.size(), 1u);
    EXPECT_EQ(completes.events[0].LoadGroup, "main3");
}

// The item has waited 19 seconds, then 60 paused ones that don't count, then 0.9, which makes
// 19.9. Another 0.2 takes it to 20.1, past the limit, and the freeze also pauses the queue.
TEST_F(LoadersQueueTest, FreezesTwentySecondsAfterTheLastChangeNotCountingPausedTime) {
    BusLog<QueueItemsProgressFreeze> freezes;
    Advance(30.0f);
    EXPECT_TRUE(freezes.events.empty()) << "an empty queue never freezes";

    auto item = Queue("mx_texts", "main2");
    Advance(19.0f);
    queue_->Pause();
    Advance(60.0f);
    queue_->Resume();
    Advance(0.9f);
    EXPECT_TRUE(freezes.events.empty());
    Advance(0.2f);
    ASSERT_EQ(freezes.events.size(), 1u);
    EXPECT_TRUE(queue_->IsPause);
}

TEST_F(LoadersQueueTest, AProgressReportRestartsTheFreezeClock) {
    BusLog<QueueItemsProgressFreeze> freezes;
    auto item = Queue("mx_texts", "main2");
    Advance(19.5f);
    // The report arrives at 19.5 seconds. After 19 more the item is 38.5 seconds old but the clock
    // reads 19, and the last 1.2 bring it to 20.2.
    item->DownloadReportedInvoke(TransferProgressReport::Of(40.0f, 1000.0));
    Advance(19.0f);
    EXPECT_TRUE(freezes.events.empty());
    Advance(1.2f);
    EXPECT_EQ(freezes.events.size(), 1u);
}

TEST_F(LoadersQueueTest, RemoveRangeDropsOnlyTheMatchingItemsThatAreDownloading) {
    BusLog<QueueItemComplete> completes;
    auto running = Queue("d1_track", "division_1");
    auto waiting = Queue("d1_back", "division_1");
    auto elsewhere = Queue("d1_track", "division_9");
    ASSERT_TRUE(running->IsDownloading());
    // RemoveRange gets a type local to this test, so it has to work from the members Name and
    // LoadGroup and not from one fixed entry type.
    struct Entry {
        std::string Name;
        std::string LoadGroup;
    };
    const std::vector<Entry> left = {{"d1_track", "division_1"}, {"d1_back", "division_1"}};
    queue_->RemoveRange(left);
    EXPECT_EQ(Names(), (std::vector<std::string>{"d1_back", "d1_track"}));
    // The two d1_track items share a name, so the group shows that the one left is the item the
    // list didn't mention.
    EXPECT_EQ(queue_->_loaders.back()->LoadGroup(), "division_9");

    running->Succeed();
    EXPECT_TRUE(completes.events.empty()) << "the removed download's completion finds it gone";
}

TEST_F(LoadersQueueTest, EmergencyStopCancelsEverythingSilently) {
    BusLog<QueueItemComplete> completes;
    BusLog<QueueItemsProgressFreeze> freezes;
    auto a = Queue("a", "main2");
    auto b = Queue("b", "main3");
    engine::LogCapture log;
    queue_->EmergencyStop();
    EXPECT_EQ(queue_->QueueCount(), 0);
    EXPECT_FALSE(a->IsDownloading());
    // The stop resets the last-change time to -1, and the 25 seconds further down, longer than the
    // freeze limit, bring no freeze event.
    EXPECT_FLOAT_EQ(queue_->_lastChange, -1.0f);
    EXPECT_TRUE(log.Contains("Emergency Reset Queue"));
    // A failure that arrives after the stop must not put the item back: its start count stays at
    // 1.
    a->Fail();
    EndFrame();
    Advance(25.0f);
    EXPECT_TRUE(completes.events.empty());
    EXPECT_TRUE(freezes.events.empty());
    EXPECT_EQ(a->starts, 1);
}

// Two downloads run side by side here, a and b, while c waits behind a. Only the running ones are
// charged with a failed try.
TEST_F(LoadersQueueTest, KillDropAsyncUnpausesAndRetriesTheRunningDownloads) {
    BusLog<QueueItemsProgressFreeze> freezes;
    auto a = Queue("a", "division_1");
    auto b = Queue("b", "main3");
    auto waiting = Queue("c", "division_1");
    Advance(20.5f);
    ASSERT_EQ(freezes.events.size(), 1u);
    ASSERT_TRUE(queue_->IsPause);

    FileStoreClient::Main();
    engine::LogCapture log;
    queue_->KillDropAsync();
    EXPECT_TRUE(log.Contains("Try Kill"));
    EXPECT_FALSE(queue_->IsPause);
    EXPECT_FALSE(FileStoreClient::IsAlive());
    // The pause ends inside KillDropAsync, but the tries are checked after a frame. In that one
    // frame b already has its second start, without the first retry delay that follows an ordinary
    // failure.
    EndFrame();
    EXPECT_EQ(a->DownloadTries(), 1);
    EXPECT_EQ(b->DownloadTries(), 1);
    EXPECT_EQ(waiting->DownloadTries(), 0);
    EXPECT_EQ(b->starts, 2) << "the main3 head starts again";
}

TEST_F(LoadersQueueTest, DelayDownloadWaitsOnGameTime) {
    int calls = 0;
    // A zero delay runs the callback before the call returns.
    queue_->DelayDownload(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    queue_->DelayDownload(0.4f, [&] { ++calls; });
    // A negative delay with an empty callback must be harmless. The 0.4 second callback is still
    // pending at 0.35 and has run by 0.45.
    queue_->DelayDownload(-1.0f, nullptr);
    Advance(0.35f);
    EXPECT_EQ(calls, 1);
    Advance(0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(LoadersQueueTest, GroupSizesAndCounts) {
    queue_->Pause();
    Queue("a", "main3");
    Queue("b", "main3");
    Queue("c", "main2");
    EXPECT_EQ(queue_->GetLoadCount("main3"), 2);
    EXPECT_TRUE(queue_->Contains("c", "main2"));
    // Contains needs name and group to match: c is queued, but under main2.
    EXPECT_FALSE(queue_->Contains("c", "main3"));
    const auto size = queue_->GetSize("main3");
    EXPECT_GE(size, 12);
    EXPECT_LE(size, 16);
}

// The menu entry: the scene "_MenuScene_fixShirtPant" with the start-game order in it.
class MenuEntryTest : public LoadersQueueTest {
protected:
    void SetUp() override {
        LoadersQueueTest::SetUp();
        // The scene is registered with a builder, so each load of the menu creates a fresh
        // OrderActions.
        engine::SceneManager::RegisterScene(LoadersQueue::MenuScene, [](engine::Scene) {
            engine::GameObject::Create("StartGameOrder")->AddComponent<OrderActions>();
        });
        versions_ = FakeLoader::Make("mx_main_json", "main1");
        // This hands the loader over for the menu to queue; its first start is expected after the
        // menu is entered.
        queue_->AddLoadedFromMenu(versions_);
    }

    // Steps two frames after loading, so tests can check the order state right away.
    void EnterMenu() {
        engine::SceneManager::LoadScene(LoadersQueue::MenuScene);
        runtime_->Step(1.0f / 60.0f);
        runtime_->Step(1.0f / 60.0f);
    }

    // Looks the instance up on each call, because entering the menu again builds a new one.
    OrderActions::Conditions OrderState() { return OrderActions::Instance()->CurrentState(); }

    std::shared_ptr<FakeLoader> versions_;
};

TEST_F(MenuEntryTest, TheFirstEntryQueuesTheAutomaticLoadersAndLaterOnesReportAllDone) {
    BusLog<QueueItemsCompleteAll> allDone;
    EnterMenu();
    EXPECT_EQ(OrderState(), OrderActions::Conditions::UpdateBundles);
    EXPECT_EQ(versions_->starts, 1);
    versions_->Succeed();

    EnterMenu();
    // The log covers both entries, yet one all-done event is expected in total, and the unchanged
    // start count shows that the loader was not queued again.
    EXPECT_EQ(allDone.events.size(), 1u);
    EXPECT_EQ(queue_->QueueCount(), 0);
    EXPECT_EQ(versions_->starts, 1);
    EXPECT_FLOAT_EQ(queue_->_lastChange, -1.0f);
}

TEST_F(MenuEntryTest, InDebugModeEveryEntryChecksAgain) {
    EnterMenu();
    versions_->Succeed();
    // Set after the first check has finished, so the second start comes from debug mode and not
    // from a check still open.
    queue_->IsDebug = true;
    EnterMenu();
    EXPECT_EQ(OrderState(), OrderActions::Conditions::UpdateBundles);
    EXPECT_EQ(versions_->starts, 2);
}

TEST_F(MenuEntryTest, BeforeTheFirstTutorialsOnlyTheTutorialIsOffered) {
    tutorials_->done = false;
    EnterMenu();
    EXPECT_EQ(OrderState(), OrderActions::Conditions::TutorialsOffer);
    EXPECT_EQ(queue_->QueueCount(), 0);
    // The flag stays false, so an entry that only offers the tutorial does not use up the update
    // check.
    EXPECT_FALSE(queue_->_isGameUpdateChecked);
}

}  // namespace
}  // namespace mx::test
