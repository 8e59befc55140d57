// Destroy semantics: end of frame vs immediate, callbacks, empty references, self-destruction.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Keeps the first instance; later copies remove themselves inside their own Awake.
class UniqueThing : public MonoBehaviour {
public:
    // Static, so it outlives each test's runtime. A Ref reads empty once its object is destroyed,
    // so the slot does not dangle.
    static Ref<UniqueThing> slot;
    void Awake() override {
        if (slot && slot.Get() != this) {
            // Must be followed by the return: going on would put the destroyed copy into the slot.
            DestroyImmediate(this);
            return;
        }
        slot = this;
        Note("UniqueThing kept");
    }
    void OnDestroy() override { Note("UniqueThing.OnDestroy"); }
};
Ref<UniqueThing> UniqueThing::slot;

class DestroysItselfInUpdate : public MonoBehaviour {
public:
    void Update() override {
        DestroyImmediate(gameObject());
        // Reads its own member after the destruction, which works only while the component's
        // memory is kept until the callback ends.
        Note("after self destroy " + std::to_string(gameObject() != nullptr));
    }
};

}  // namespace

TEST_F(CoreTest, DestroyTakesEffectAtEndOfFrameAndThenEveryRefReadsEmpty) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    p->logFrames = true;
    Ref<GameObject> rgo = go;
    Ref<Probe> rp = p;
    // The underscore keeps this from hiding the fixture's rt, which is needed for the steps below.
    Ref<Transform> rt_ = go->transform();
    // Gets Start and the first frame out of the way, so the lines checked later come from the
    // frame of the Destroy alone.
    rt->Step(0.0f);
    Take();
    Object::Destroy(go);
    EXPECT_TRUE(go->destroyPending());
    EXPECT_TRUE(rgo);  // still there for the rest of the frame
    rt->Step(0.0f);
    // The doomed object still gets its full frame: Update and LateUpdate come before OnDisable and
    // OnDestroy.
    EXPECT_EQ(Take(), (Lines{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(rgo);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rt_);
    EXPECT_EQ(rp, nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(CoreTest, DestroyingAnObjectTakesItsChildrenAndOnlyWokenComponentsGetOnDestroy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->AddComponent<Probe>();
    GameObject* sleeping = GameObject::Create("Sleeping");
    // Switched off before the Probe is added, so Awake never runs on it. That is why "Sleeping"
    // has no lines below although its reference is emptied like the others.
    sleeping->SetActive(false);
    sleeping->transform()->SetParent(root->transform());
    sleeping->AddComponent<Probe>();
    Ref<GameObject> rc = child;
    Ref<GameObject> rs = sleeping;
    Take();
    Object::DestroyImmediate(root);
    EXPECT_EQ(Take(), (Lines{"Child.OnDisable", "Child.OnDestroy"}));
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rs);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(CoreTest, DestroyingAComponentLeavesTheObjectAndDelayedDestroyWaitsGameTime) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    Take();
    Object::Destroy(p, 0.5f);
    // Four steps of 0.1 reach 0.4 seconds, short of the 0.5 delay. The next two pass it, at 0.6.
    rt->RunFor(0.4f, 0.1f);
    EXPECT_TRUE(Ref<Probe>(p));
    rt->RunFor(0.2f, 0.1f);
    // Start is listed because the first step came after the Take above, which removed only the
    // lines of Awake and OnEnable.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->componentCount(), 1);  // the transform
}

TEST_F(CoreTest, SecondCopyDestroyingItselfInAwakeLosesOnlyThatComponent) {
    GameObject* first = GameObject::Create("First");
    first->AddComponent<UniqueThing>();
    GameObject* second = GameObject::Create("Second");
    Probe* other = second->AddComponent<Probe>();
    UniqueThing* copy = second->AddComponent<UniqueThing>();
    // Awake runs inside AddComponent, so the copy is already destroyed when its pointer comes
    // back. It is used only to make a Ref, which reads empty at once.
    Ref<UniqueThing> rcopy = copy;
    EXPECT_FALSE(rcopy);
    EXPECT_EQ(second->GetComponent<UniqueThing>(), nullptr);
    EXPECT_EQ(second->GetComponent<Probe>(), other);
    rt->Step(0.02f);
    auto lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "UniqueThing kept"), 1);
    // This line comes from the rejected copy, which had begun its Awake; the kept one is still
    // alive here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "UniqueThing.OnDestroy"), 1);
    // Clears the static slot by hand, so that it carries nothing over into a later test.
    UniqueThing::slot.Reset();
}

TEST_F(CoreTest, DestroyImmediateOfOwnObjectInsideUpdateIsSafe) {
    GameObject* go = GameObject::Create("Self");
    go->AddComponent<DestroysItselfInUpdate>();
    Ref<GameObject> r = go;
    rt->Step(0.0f);
    EXPECT_FALSE(r);
    EXPECT_EQ(Take(), (Lines{"after self destroy 1"}));  // memory lives until the callback returned
}

// Asking to destroy only the transform is refused with an error line, and the object stays as it
// was.
TEST_F(CoreTest, TheTransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("A");
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_TRUE(log->Contains(LogType::Error, "Transform"));
}

TEST_F(CoreTest, ShutdownDestroysKeptObjectsWithCallbacks) {
    GameObject* go = GameObject::Create("Kept");
    go->AddComponent<Probe>();
    Object::DontDestroyOnLoad(go);
    Take();
    // Ends the runtime inside the test so that the journal can still be read; the reset in
    // TearDown then finds an empty pointer and does nothing.
    rt.reset();
    EXPECT_EQ(Take(), (Lines{"Kept.OnDisable", "Kept.OnDestroy"}));
}
