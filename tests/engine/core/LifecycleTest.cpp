// Callback order, enable/disable, activation and fault isolation.
#include <stdexcept>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Checks the order in which behaviours receive their callbacks and how activation, enabling,
// execution order and exceptions affect it. Probe writes a line per callback, prefixed with its
// object's name, and Take returns the lines gathered so far and empties the list. A test therefore
// changes something, steps the runtime, and compares just the lines that this caused. Thrower
// raises faults on purpose, and Spawner changes the object set in the middle of an update pass.
class Thrower : public MonoBehaviour {
public:
    void Awake() override { throw std::runtime_error("awake fault"); }
    void Update() override {
        Note("Thrower.Update");
        throw std::runtime_error("update fault");
    }
};

// Wakes, then in its first update creates a sibling object and disables another probe.
class Spawner : public MonoBehaviour {
public:
    Ref<Probe> other;
    void Update() override {
        // Without this flag another object would be spawned on every update.
        if (done) return;
        done = true;
        GameObject* go = GameObject::Create("Spawned");
        go->AddComponent<Probe>();
        // The Ref gives null when it is unset or its probe has been destroyed, so the disabling is
        // skipped then.
        if (Probe* p = other.Get()) p->set_enabled(false);
    }
    bool done = false;
};

}  // namespace

TEST_F(CoreTest, AddComponentOnActiveObjectWakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    // Per-frame lines appear only with this flag on; wake, enable, start and disable lines are
    // recorded without it.
    p->logFrames = true;
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    rt->Step(0.02f);
    // Start ran in the first step and does not run again.
    EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(CoreTest, SceneLoadWakesEveryComponentBeforeAnyStartAndNotifiesInBetween) {
    SceneManager::RegisterScene("Level", [](Scene) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Probe>();
        GameObject* b = GameObject::Create("B");
        b->transform()->SetParent(a->transform());
        b->AddComponent<Probe>();
        Note("built");
    });
    SceneManager::sceneLoaded.Add([](Scene s, LoadSceneMode) { Note("loaded " + s.name()); });
    SceneManager::LoadSceneAsync("Level");
    rt->Step(0.02f);
    // Components added inside a scene builder do not wake on AddComponent, unlike those added to a
    // live object: "built" comes before the first Awake. The loaded event falls after all wakes
    // and before the first Start, so a handler finds woken but unstarted components.
    EXPECT_EQ(Take(),
              (Lines{"built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "loaded Level", "A.Start", "B.Start"}));
}

TEST_F(CoreTest, InactiveObjectGetsNoCallbacksUntilActivated) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>();
    p->logFrames = true;
    rt->RunFrames(2, 0.02f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    // Waking and enabling happen inside SetActive itself; Start would have waited for the next
    // step, which does not come here.
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"A.OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
}

TEST_F(CoreTest, ParentDeactivationDisablesTheWholeSubtreeAndChildKeepsItsOwnFlag) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->AddComponent<Probe>();
    // Throws away the wake lines so that the comparisons below see just the effects of SetActive.
    Take();
    root->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (Lines{"Child.OnDisable"}));
    // Turning off a child that is already inactive through its parent logs no second OnDisable,
    // but it does keep the child off when the root returns.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(Take().empty());  // the child itself is still off
    child->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"Child.OnEnable"}));
}

TEST_F(CoreTest, DisabledBehaviourWakesButDoesNotStartOrUpdateUntilEnabled) {
    GameObject* go = GameObject::Create("A");
    Probe* p;
    {
        BuildScope scope;  // lets the behaviour be disabled before it wakes
        p = go->AddComponent<Probe>();
        p->set_enabled(false);
        p->logFrames = true;
    }
    // Leaving the scope wakes the component. Because it was disabled by then, it gets Awake
    // without OnEnable.
    EXPECT_EQ(Take(), (Lines{"A.Awake"}));
    rt->Step(0.02f);
    EXPECT_TRUE(Take().empty());
    p->set_enabled(true);
    EXPECT_EQ(Take(), (Lines{"A.OnEnable"}));
    rt->Step(0.02f);
    // Start is put off until the first step after enabling, however long ago Awake ran.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    p->set_enabled(false);
    p->set_enabled(false);  // no second OnDisable
    EXPECT_EQ(Take(), (Lines{"A.OnDisable"}));
}

TEST_F(CoreTest, FaultInOneCallbackIsLoggedAndOthersStillRun) {
    GameObject* go = GameObject::Create("A");
    // Added ahead of the probe, so its faults come up with the probe's callbacks still to run.
    go->AddComponent<Thrower>();
    Probe* p = go->AddComponent<Probe>();
    p->logFrames = true;
    rt->Step(0.02f);
    auto lines = Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A.Awake"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A.Update"), lines.end());
    // A fault in Awake does not retire the component; its Update is still called.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Thrower.Update"), lines.end());
    EXPECT_TRUE(log->Contains(LogType::Exception, "awake fault"));
    EXPECT_TRUE(log->Contains(LogType::Exception, "update fault"));
}

TEST_F(CoreTest, ChangesDuringAnUpdateApplyFromTheNextCallbackPass) {
    GameObject* a = GameObject::Create("A");
    // Created before B's probe, which puts its Update ahead of B's. The expected lines depend on
    // that.
    Spawner* s = a->AddComponent<Spawner>();
    GameObject* b = GameObject::Create("B");
    Probe* pb = b->AddComponent<Probe>();
    pb->logFrames = true;
    s->other = pb;
    Take();
    rt->Step(0.02f);
    // The spawner updates first: B is disabled before its own Update; the new object wakes at once, gets
    // no Update in the frame it was made, and starts before the late pass.
    EXPECT_EQ(Take(),
              (Lines{"B.Start", "B.FixedUpdate", "Spawned.Awake", "Spawned.OnEnable", "B.OnDisable", "Spawned.Start"}));
}

TEST_F(CoreTest, ExecutionOrderSortsCallbacksAcrossBehaviours) {
    // Lower values run first, so -100 comes before the plain probes and 100 after them.
    struct Late : Probe {
        int executionOrder() const override { return 100; }
    };
    struct Early : Probe {
        int executionOrder() const override { return -100; }
    };
    Probe* mid = GameObject::Create("Mid")->AddComponent<Probe>();
    Probe* late = GameObject::Create("Late")->AddComponent<Late>();
    Probe* early = GameObject::Create("Early")->AddComponent<Early>();
    Probe* mid2 = GameObject::Create("Mid2")->AddComponent<Probe>();
    // Lets all four probes start before frame logging is switched on, so no Start lines mix with
    // the order being checked.
    rt->Step(0.0f);
    for (Probe* p : {mid, late, early, mid2}) p->logFrames = true;
    Take();
    rt->Step(0.0f);  // no fixed step at zero frame time
    // Sorting applies within each pass: all Update calls finish before the first LateUpdate. Mid
    // and Mid2 have equal order and keep their creation order, though Late and Early were created
    // between them.
    EXPECT_EQ(Take(), (Lines{"Early.Update", "Mid.Update", "Mid2.Update", "Late.Update", "Early.LateUpdate",
                             "Mid.LateUpdate", "Mid2.LateUpdate", "Late.LateUpdate"}));
}
