/*
 * Tests the event bus: which listeners an event reaches, in what order, and what happens when
 * listeners are removed, throw or are destroyed. Most tests use the fixture's own bus with a
 * Recorder that writes calls from several methods into one list, so comparing that list checks
 * order and count together. The last tests send the game's own event classes, once over the shared
 * bus and once over a local one.
 */
#include "src/frame/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "src/frame/BusEvents.h"

namespace mx {
namespace {

// Events local to these tests, so listeners left by one test never see another's.
class Ping : public GameEvent {
public:
    explicit Ping(int v) : value(v) {}
    int value;
};
// Carries 99, so a delivery to the Ping listener by mistake would show up as "ping99".
class LoudPing final : public Ping {
public:
    LoudPing() : Ping(99) {}
};
class Pong final : public GameEvent {};

struct Recorder {
    std::vector<std::string> calls;
    void OnPing(const Ping& e) { calls.push_back("ping" + std::to_string(e.value)); }
    void OnPingAgain(const Ping& e) { calls.push_back("again" + std::to_string(e.value)); }
    void OnBase(const GameEvent&) { calls.push_back("base"); }
};

// A listener whose lifetime the engine controls, used to check what the bus does once the object
// is gone.
class PingListener final : public engine::MonoBehaviour {
public:
    int heard = 0;
    void OnPing(const Ping&) { ++heard; }
};

class EventManagerTest : public ::testing::Test {
protected:
    EventManager bus;  // a fresh bus per test; the shared one is EventManager::Instance()
    Recorder rec;
};

TEST_F(EventManagerTest, NoListenerIsDroppedAndOnlyTheExactClassIsCalled) {
    // The result tells whether dispatch went through without a failure, not whether anyone
    // listened, so no listeners still gives true.
    EXPECT_TRUE(bus.Invoke(Ping(1)));
    bus.AddListener<GameEvent>(&rec, &Recorder::OnBase);
    bus.AddListener<Ping>(&rec, &Recorder::OnPing);
    bus.Invoke(LoudPing());  // neither the base-class nor the Ping listener hears a derived event
    bus.Invoke(Pong());
    EXPECT_TRUE(rec.calls.empty());
    bus.Invoke(Ping(2));
    EXPECT_EQ(rec.calls, std::vector<std::string>{"ping2"});
}

TEST_F(EventManagerTest, TwiceAddedRemovedOnceByFreshListener) {
    // Adding the same method twice is not merged: it is called twice, at both of its places in the
    // order of adding.
    bus.AddListener<Ping>(&rec, &Recorder::OnPing);
    bus.AddListener<Ping>(&rec, &Recorder::OnPingAgain);
    bus.AddListener<Ping>(&rec, &Recorder::OnPing);
    bus.Invoke(Ping(1));
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"ping1", "again1", "ping1"}));
    rec.calls.clear();
    // A freshly built listener for the same method of the same object matches; the last one goes.
    bus.RemoveListener<Ping>(EventManager::EventDelegate<Ping>(&rec, &Recorder::OnPing));
    bus.Invoke(Ping(2));
    // The order shows which entry went. Had the first OnPing been removed, the list would read
    // again2, ping2.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"ping2", "again2"}));
    bus.RemoveListener<Ping>(&rec, &Recorder::OnPing);
    bus.RemoveListener<Ping>(&rec, &Recorder::OnPing);              // never added any more: nothing changes
    bus.RemoveListener<Pong>(EventManager::EventDelegate<Pong>());  // no entry at all
    // Three were added and two removed; the extra removals changed nothing, so OnPingAgain is the
    // one left.
    EXPECT_EQ(bus.ListenerCount<Ping>(), 1);
}

TEST_F(EventManagerTest, SelfRemovalDuringDispatchKeepsTheSnapshot) {
    // Declared ahead of the lambda so that the lambda can capture it by reference; it is filled
    // with the listener AddListener() returns and is then used to remove it.
    EventManager::EventDelegate<Ping> self;
    std::vector<std::string> calls;
    self = bus.AddListener<Ping>(EventManager::EventDelegate<Ping>::Lambda([&](const Ping&) {
        calls.push_back("self");
        bus.RemoveListener<Ping>(self);
        bus.AddListener<Ping>(&rec, &Recorder::OnPingAgain);  // added now: heard from the next event
    }));
    bus.AddListener<Ping>(&rec, &Recorder::OnPing);
    // The first event goes to the listeners present when it was sent: self, then OnPing. By the
    // second, self is gone and OnPingAgain has been added behind OnPing, which gives ping2,
    // again2.
    bus.Invoke(Ping(1));
    bus.Invoke(Ping(2));
    EXPECT_EQ(calls, std::vector<std::string>{"self"});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"ping1", "ping2", "again2"}));
}

TEST_F(EventManagerTest, ThrowingListenerStopsDispatchButNeverEscapes) {
    engine::LogCapture log;
    bus.AddListener<Ping>(
        EventManager::EventDelegate<Ping>::Lambda([](const Ping&) { throw std::runtime_error("boom"); }));
    bus.AddListener<Ping>(&rec, &Recorder::OnPing);
    // Starts as true, so the false checked below has to come from Invoke().
    bool ok = true;
    EXPECT_NO_THROW(ok = bus.Invoke(Ping(1)));
    EXPECT_FALSE(ok);
    // The throwing listener was added first, so the recorder behind it is not reached.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
}

TEST_F(EventManagerTest, DestroyedListenerObjectIsSkippedNotCalled) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("listener");
    auto* listener = go->AddComponent<PingListener>();
    bus.AddListener<Ping>(listener, &PingListener::OnPing);
    bus.Invoke(Ping(1));
    EXPECT_EQ(listener->heard, 1);
    engine::Object::Destroy(go);
    runtime.Step();  // the destroy takes effect at the end of the frame
    // The listener pointer must not be used after the step above, so the rest is checked through
    // the bus. A destroyed listener does not count as a failure, and its entry is gone afterwards.
    EXPECT_TRUE(bus.Invoke(Ping(2)));
    EXPECT_EQ(bus.ListenerCount<Ping>(), 0);
}

TEST(EventManagerShared, BusEventsCarryTheirFields) {
    EventManager& bus = EventManager::Instance();
    EXPECT_EQ(&bus, &EventManager::Instance());
    std::string url;
    // The shared bus outlives this test and the lambda refers to the local url, so the listener
    // has to be removed before the test returns. The second event, sent after removal, must leave
    // url unchanged.
    const auto listener =
        bus.AddListener<GameServiceUrlRecieved>(EventManager::EventDelegate<GameServiceUrlRecieved>::Lambda(
            [&](const GameServiceUrlRecieved& e) { url = e.Url; }));
    bus.Invoke(GameServiceUrlRecieved("http://127.0.0.1:3012"));
    bus.RemoveListener<GameServiceUrlRecieved>(listener);
    bus.Invoke(GameServiceUrlRecieved("other"));
    EXPECT_EQ(url, "http://127.0.0.1:3012");
}

}  // namespace
}  // namespace mx

#include "src/frame/ContentEvents.h"

namespace mx {
namespace {

TEST(EventManagerShared, ContentEventsDispatchByTheirOwnClass) {
    EventManager bus;
    int local = 0, server = 0;
    bus.AddListener<LoadLocalSuccess>(
        EventManager::EventDelegate<LoadLocalSuccess>::Lambda([&](const LoadLocalSuccess&) { ++local; }));
    bus.AddListener<LoadServerSuccess>(
        EventManager::EventDelegate<LoadServerSuccess>::Lambda([&](const LoadServerSuccess&) { ++server; }));
    // A null payload is enough, because the listeners count calls and do not read the event. The
    // ads event that follows has no listener on this bus and must not raise either count.
    bus.Invoke(LoadServerSuccess(nullptr));
    bus.Invoke(AdsShowDone(engine::ShowResult::Finished));
    EXPECT_EQ(local, 0);
    EXPECT_EQ(server, 1);
}

}  // namespace
}  // namespace mx
