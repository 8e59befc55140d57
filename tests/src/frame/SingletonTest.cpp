/*
 * Checks how one component of a type is found, created, kept and replaced, through three entries:
 * the Instance call of a Singleton type, the static wake routines of Singleton<> that work on a
 * caller's own slot, and SteproutineHelper. Small components defined here call those routines from
 * Awake and record the outcome in fields that the tests read. Their slots are static and so are
 * shared by the tests, while each test opens a new Runtime.
 */
#include "src/frame/Singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "src/frame/SteproutineHelper.h"

namespace mx {
namespace {

class Jukebox final : public Singleton<Jukebox> {};

// Asks for its own Instance while waking, as components kept "through Instance" do.
class SelfAsking final : public Singleton<SelfAsking> {
public:
    // This call arrives while an outer Instance call may still be creating the object, so it must
    // find the component that is waking and not make a second one.
    void Awake() override { seenInAwake = Instance(); }
    SelfAsking* seenInAwake = nullptr;
};

class Loader final : public engine::MonoBehaviour {
public:
    void Awake() override {
        // A false result means that this component is a surplus copy, so Awake has to leave before
        // doing any set-up.
        if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(slot, this)) return;
        ++setUps;
    }
    static inline engine::Ref<Loader> slot;
    // Static, so the count runs on from test to test until it is reset.
    static inline int setUps = 0;
};

class SceneOnly final : public engine::MonoBehaviour {
public:
    // The result is stored so that a test can tell the holder of the slot from a rejected copy.
    void Awake() override { kept = Singleton<>::AwakeUniqueOrDestroyComponent(slot, this); }
    static inline engine::Ref<SceneOnly> slot;
    bool kept = false;
};

class Other final : public engine::MonoBehaviour {};

TEST(SingletonInstance, CreatesOneNamedKeptObjectAndReturnsItAgain) {
    engine::Runtime runtime;
    Jukebox* first = Singleton<Jukebox>::Instance();
    ASSERT_NE(first, nullptr);
    // The object's name is a fixed prefix plus the full type name, so renaming Jukebox or moving
    // it to another namespace changes the expected text.
    EXPECT_EQ(first->gameObject()->name(), "[SINGLETON]mx::(anonymous namespace)::Jukebox");
    EXPECT_EQ(Singleton<Jukebox>::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST(SingletonInstance, FindsAScenePlacedCopyAndRecoversAfterItIsDestroyed) {
    engine::Runtime runtime;
    auto* placed = engine::GameObject::Create("placed")->AddComponent<Jukebox>();
    EXPECT_EQ(Singleton<Jukebox>::Instance(), placed);

    // The scene copy goes (as with its scene unloading): the next call finds or creates again.
    engine::Object::Destroy(placed->gameObject());
    // The step lets the requested destruction take effect before the next lookup.
    runtime.Step();
    Jukebox* again = Singleton<Jukebox>::Instance();
    ASSERT_NE(again, nullptr);
    // Compares names and not pointers, since a new object may reuse the address of a freed one.
    EXPECT_NE(again->gameObject()->name(), "placed");

    // Destroying a second copy does not take the service away from the first.
    auto* second = engine::GameObject::Create("second")->AddComponent<Jukebox>();
    // Only the component is destroyed here; its going must not clear a slot that points to the
    // first copy.
    engine::Object::Destroy(second);
    runtime.Step();
    EXPECT_EQ(Singleton<Jukebox>::Instance(), again);
}

TEST(SingletonInstance, WakeAskingForInstanceGetsTheComponentBeingCreated) {
    engine::Runtime runtime;
    SelfAsking* made = Singleton<SelfAsking>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(engine::Object::FindObjectsOfType<SelfAsking>().size(), 1u);
}

TEST(SingletonInstance, NullOnceTheApplicationQuitsAndFreshInTheNextRun) {
    {
        engine::Runtime runtime;
        ASSERT_NE(Singleton<Jukebox>::Instance(), nullptr);
        // After this event Instance answers null even though a Jukebox was made a moment ago. The
        // inner scope ends this run before the next Runtime begins.
        engine::Application::quitting.Invoke();
        EXPECT_EQ(Singleton<Jukebox>::Instance(), nullptr);
    }
    engine::Runtime next;
    EXPECT_NE(Singleton<Jukebox>::Instance(), nullptr);
}

TEST(SingletonWakeRoutines, LaterCopyLosesOnlyItsComponentAndSkipsSetUp) {
    engine::Runtime runtime;
    Loader::setUps = 0;
    auto* firstGo = engine::GameObject::Create("first");
    auto* first = firstGo->AddComponent<Loader>();
    auto* copyGo = engine::GameObject::Create("copy");
    copyGo->AddComponent<Other>();
    copyGo->AddComponent<Loader>();
    // Two Loaders were added but only one counted, because the copy returned before the increment.
    EXPECT_EQ(Loader::setUps, 1);
    EXPECT_EQ(Loader::slot.Get(), first);
    EXPECT_EQ(copyGo->GetComponent<Loader>(), nullptr);
    EXPECT_NE(copyGo->GetComponent<Other>(), nullptr);
    EXPECT_FALSE(copyGo->destroyed());

    // Kept across a single-mode load, and the slot still answers for it.
    engine::SceneManager::LoadScene("", engine::LoadSceneMode::Single);
    runtime.Step();
    EXPECT_FALSE(firstGo->destroyed());
    EXPECT_EQ(Loader::slot.Get(), first);
}

TEST(SingletonWakeRoutines, SceneLocalSlotIsRefilledAfterItsHolderGoes) {
    engine::Runtime runtime;
    auto* a = engine::GameObject::Create("a")->AddComponent<SceneOnly>();
    auto* b = engine::GameObject::Create("b")->AddComponent<SceneOnly>();
    EXPECT_TRUE(a->kept);
    EXPECT_FALSE(b->kept);
    engine::Object::Destroy(a->gameObject());
    // Once the holder is gone its slot counts as free, so c is accepted where b was refused.
    runtime.Step();
    auto* c = engine::GameObject::Create("c")->AddComponent<SceneOnly>();
    EXPECT_TRUE(c->kept);
    EXPECT_EQ(SceneOnly::slot.Get(), c);
}

TEST(SteproutineHelper, FirstSurvivesAndLaterCopiesLoseTheComponent) {
    engine::Runtime runtime;
    SteproutineHelper* helper = SteproutineHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(SteproutineHelper::Instance(), helper);
    auto* copyGo = engine::GameObject::Create("copy");
    copyGo->AddComponent<SteproutineHelper>();
    // The copy is already gone here without a step, so it is removed during its own wake.
    EXPECT_EQ(copyGo->GetComponent<SteproutineHelper>(), nullptr);
    EXPECT_EQ(SteproutineHelper::Instance(), helper);
}

}  // namespace
}  // namespace mx
