// Timed calls by name.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Checks calls scheduled by method name: a single delayed call, a repeating one, cancelling, and
// what happens when the component goes away. Caller registers its methods under names in its
// constructor, and a name that was not registered is logged as an error and schedules nothing.
// Calls come due as rt steps frames, measured in scaled game time.
struct Caller : MonoBehaviour {
    Caller() {
        RegisterMethod("Ping", &Caller::Ping);
        RegisterMethod("Tick", &Caller::Tick);
    }
    void Ping() {
        ++pings;
        lastPingFrame = Time::frameCount();
        invokingInside = IsInvoking("Ping");
    }
    void Tick() { ++ticks; }
    int pings = 0, ticks = 0, lastPingFrame = 0;
    // Starts as true so that a false value can only come from Ping having run, showing that a
    // single call is no longer pending while it executes.
    bool invokingInside = true;
};

}  // namespace

TEST_F(CoreTest, InvokeCallsOnceAfterItsDelayInGameTime) {
    Caller* c = GameObject::Create("C")->AddComponent<Caller>();
    c->Invoke("Ping", 0.25f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    EXPECT_TRUE(c->IsInvoking());
    rt->RunFrames(2, 0.1f);
    EXPECT_EQ(c->pings, 0);
    rt->RunFrames(2, 0.1f);
    EXPECT_EQ(c->pings, 1);
    // The frames reach 0.1, 0.2 and 0.3, so a delay of 0.25 comes due in the third.
    EXPECT_EQ(c->lastPingFrame, 3);
    EXPECT_FALSE(c->invokingInside);
    EXPECT_FALSE(c->IsInvoking("Ping"));
    Time::set_timeScale(0.0f);
    c->Invoke("Ping", 0.1f);
    rt->RunFrames(3, 0.1f);
    EXPECT_EQ(c->pings, 1);  // frozen game time
}

TEST_F(CoreTest, InvokeRepeatingAndCancelByName) {
    Caller* c = GameObject::Create("C")->AddComponent<Caller>();
    c->InvokeRepeating("Tick", 0.1f, 0.2f);  // at 0.1, 0.3, 0.5 ...
    c->Invoke("Ping", 10.0f);
    rt->RunFrames(6, 0.1f);  // up to 0.6
    EXPECT_EQ(c->ticks, 3);
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // The next tick was due at 0.7, within these frames, so an unchanged count shows that the
    // cancel worked.
    rt->RunFrames(5, 0.1f);
    EXPECT_EQ(c->ticks, 3);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(CoreTest, TimedCallsRunOnlyWhileTheComponentExists) {
    GameObject* go = GameObject::Create("C");
    Caller* c = go->AddComponent<Caller>();
    c->InvokeRepeating("Tick", 0.0f, 0.1f);
    rt->Step(0.1f);
    Object::DestroyImmediate(c);
    rt->RunFrames(5, 0.1f);  // would touch freed memory if it were still scheduled
    c = go->AddComponent<Caller>();
    c->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log->Contains(LogType::Error, "Missing"));
    EXPECT_FALSE(c->IsInvoking());
    c->InvokeRepeating("Tick", 0.0f, 0.0f);  // zero rate: once
    rt->RunFrames(3, 0.1f);
    // The count belongs to the newly added component, so ticks from the destroyed one play no
    // part.
    EXPECT_EQ(c->ticks, 1);
}
