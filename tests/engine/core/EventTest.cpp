// Delegates and event lists: identity, invocation-list rules, destroyed targets.
#include <stdexcept>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Checks when two delegates count as equal, how an event list handles repeated entries and
// removals, and what a dispatch does when the list changes, a target is destroyed or a handler
// throws. Handlers write into counters or vectors, and the tests compare those after Invoke.
// Listener can also unsubscribe itself while it is being called, which needs selfRemoveFrom set
// before the event is raised.
struct Listener : MonoBehaviour {
    int hits = 0;
    int sum = 0;
    void OnHit() { ++hits; }
    void OnValue(int v) { sum += v; }
    Event<>* selfRemoveFrom = nullptr;
    void RemoveSelf() {
        ++hits;
        selfRemoveFrom->Remove(this, &Listener::RemoveSelf);
    }
};

struct PlainTarget {
    int hits = 0;
    void OnHit() { ++hits; }
};

int g_staticHits = 0;
void StaticHandler() {
    ++g_staticHits;
}

struct Raiser {
    static Event<int> changed;  // an application-wide event
};
Event<int> Raiser::changed;

}  // namespace

TEST_F(CoreTest, DelegatesCompareByTargetAndMethod) {
    Listener* a = GameObject::Create("A")->AddComponent<Listener>();
    Listener* b = GameObject::Create("B")->AddComponent<Listener>();
    using D = Delegate<void()>;
    EXPECT_EQ(D(a, &Listener::OnHit), D(a, &Listener::OnHit));
    EXPECT_FALSE(D(a, &Listener::OnHit) == D(b, &Listener::OnHit));
    EXPECT_FALSE(D(a, &Listener::OnHit) == D::Function(&StaticHandler));
    EXPECT_EQ(D::Function(&StaticHandler), D::Function(&StaticHandler));
    auto l1 = D::Lambda([] {});
    auto l2 = D::Lambda([] {});
    // A lambda delegate matches itself but not another with the same body, so a caller who wants
    // to remove it later has to keep the value.
    EXPECT_EQ(l1, l1);
    EXPECT_FALSE(l1 == l2);
    int k = 0;
    // Target and key decide equality here; the two callables differ and still compare equal.
    EXPECT_EQ(D::Keyed(a, "count", [&] { ++k; }), D::Keyed(a, "count", [] {}));
    EXPECT_FALSE(D::Keyed(a, "count", [] {}) == D::Keyed(b, "count", [] {}));
}

TEST_F(CoreTest, EventListRulesAddTwiceRemoveLastRemoveAll) {
    Listener* a = GameObject::Create("A")->AddComponent<Listener>();
    Event<int> ev;
    std::vector<std::string> order;
    auto first = ev.Add([&](int) { order.push_back("first"); });
    ev.Add(a, &Listener::OnValue);
    ev.Add([&](int) { order.push_back("third"); });
    ev.Add(a, &Listener::OnValue);  // twice: called twice
    // OnValue is listed twice, so one dispatch adds 5 + 5 = 10.
    ev.Invoke(5);
    EXPECT_EQ(a->sum, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));

    EXPECT_TRUE(ev.Remove(Delegate<void(int)>(a, &Listener::OnValue)));  // a fresh delegate removes one entry
    EXPECT_EQ(ev.Count(), 3);
    // One OnValue entry is left, so the sum goes from 10 to 11.
    ev.Invoke(1);
    EXPECT_EQ(a->sum, 11);
    EXPECT_TRUE(ev.Remove(first));
    EXPECT_FALSE(ev.Remove(Delegate<void(int)>::Lambda([](int) {})));  // never added: list unchanged
    EXPECT_EQ(ev.Count(), 2);
    ev.RemoveAll();
    ev.Invoke(1);
    EXPECT_EQ(a->sum, 11);
    EXPECT_TRUE(ev.empty());
}

TEST_F(CoreTest, RemoveDropsTheLastEqualEntry) {
    Event<> ev;
    std::vector<int> order;
    auto keyed = [&](int tag) {
        return Delegate<void()>::Keyed(nullptr, "k", [&order, tag] { order.push_back(tag); });
    };
    ev.Add(keyed(1));
    ev.Add([&] { order.push_back(2); });
    ev.Add(keyed(3));
    // The tag is not part of the key, so keyed(0) equals both keyed entries. The later one goes,
    // leaving 1 and 2; dropping the earlier one would leave 2 and 3.
    ev.Remove(keyed(0));
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(CoreTest, DispatchWorksOnASnapshotTakenAtItsStart) {
    Listener* a = GameObject::Create("A")->AddComponent<Listener>();
    Event<> ev;
    a->selfRemoveFrom = &ev;
    int later = 0;
    ev.Add(a, &Listener::RemoveSelf);
    ev.Add([&] {
        ++later;
        ev.Add([&] { later += 100; });  // joins from the next dispatch
    });
    ev.Invoke();
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(later, 1);
    ev.Invoke();
    EXPECT_EQ(a->hits, 1);  // removed itself during the first dispatch
    // The second dispatch runs the counting lambda (1 + 1) and the one lambda added during the
    // first (+100). The lambda added during this dispatch has to wait.
    EXPECT_EQ(later, 102);
}

TEST_F(CoreTest, DestroyedTargetsAreSkippedNeverCalled) {
    GameObject* go = GameObject::Create("A");
    Listener* a = go->AddComponent<Listener>();
    Event<> ev;
    int ownedLambda = 0;
    ev.Add(a, &Listener::OnHit);
    // Giving the lambda an owner ties it to that component's life, although its captured counter
    // outlives the component.
    ev.Add(Delegate<void()>::Lambda(a, [&] { ++ownedLambda; }));
    ev.Invoke();
    EXPECT_EQ(ownedLambda, 1);
    Object::DestroyImmediate(go);
    ev.Invoke();  // must not touch the freed component
    EXPECT_EQ(ownedLambda, 1);
    EXPECT_EQ(ev.Count(), 2);  // stays subscribed until removed
}

TEST_F(CoreTest, StaticEventsPlainTargetsAndFaultsPropagateToTheRaiser) {
    PlainTarget plain;
    // The counter is global and shared by two handlers below, so it starts from a known value.
    g_staticHits = 0;
    Raiser::changed.Add([](int) { ++g_staticHits; });
    Event<> ev;
    ev.Add(&plain, &PlainTarget::OnHit);
    ev.Add(Delegate<void()>::Function(&StaticHandler));
    ev.Add([] { throw std::runtime_error("listener fault"); });
    int after = 0;
    ev.Add([&] { ++after; });
    EXPECT_THROW(ev.Invoke(), std::runtime_error);
    EXPECT_EQ(plain.hits, 1);
    EXPECT_EQ(after, 0);  // the fault stops that dispatch
    Raiser::changed.Invoke(3);
    // StaticHandler counted once before the throw, and the lambda on the static event counts once
    // now.
    EXPECT_EQ(g_staticHits, 2);
    // The static event outlives this test, so its handler must be taken off or it would stay
    // subscribed for later tests.
    Raiser::changed.RemoveAll();
}
