// Scene loading in single and additive mode, kept objects, unloading, the active scene.
#include "CoreTestSupport.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Note;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Registers three scenes whose builders each make one root object with a Probe, so loading "Menu"
// gives "MenuRoot" and its callbacks show up as lines such as "MenuRoot.Awake".
void RegisterScenes() {
    for (const char* name : {"Menu", "Loading", "Track"}) {
        std::string n = name;
        // The name is captured by value because the builder runs at load time, after the loop's
        // string is gone.
        SceneManager::RegisterScene(n, [n](Scene) { GameObject::Create(n + "Root")->AddComponent<Probe>(); });
    }
}

// Names come in index order, so comparing the list checks the order of the scenes as well as which
// are loaded.
std::vector<std::string> LoadedNames() {
    std::vector<std::string> out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i).name());
    return out;
}

}  // namespace

TEST_F(CoreTest, SingleLoadReplacesEveryOtherSceneButKeepsMarkedObjects) {
    RegisterScenes();
    SceneManager::LoadScene("Menu");
    rt->Step(0.02f);
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    Object::DontDestroyOnLoad(keeper);
    // A Ref tests false once its object is destroyed, which is how the test later sees that the
    // old scene's object is gone.
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);
    // Drops the lines from the setup, among them the keeper's Awake and OnEnable, so the list
    // checked at the end begins with the load.
    Take();

    auto op = SceneManager::LoadSceneAsync("Track", LoadSceneMode::Single);
    ASSERT_NE(op, nullptr);
    // The request only queues the load; the scene changes in the next Step().
    EXPECT_FALSE(op->isDone());
    rt->Step(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(LoadedNames(), (Lines{"Track"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Track");
    EXPECT_FALSE(menuRoot);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    // The old scene is torn down before the new one is built, and the Start calls follow. The
    // keeper was made after the previous step, so its Start is still due and comes ahead of the
    // newer root's.
    EXPECT_EQ(Take(), (Lines{"MenuRoot.OnDisable", "MenuRoot.OnDestroy", "TrackRoot.Awake", "TrackRoot.OnEnable",
                             "Keeper.Start", "TrackRoot.Start"}));
}

TEST_F(CoreTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOneScene) {
    RegisterScenes();
    SceneManager::LoadScene("Menu");
    rt->Step(0.02f);
    auto op = SceneManager::LoadSceneAsync("Loading", LoadSceneMode::Additive);
    rt->Step(0.02f);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(LoadedNames(), (Lines{"Menu", "Loading"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("LoadingRoot")->scene().name(), "Loading");

    Take();
    // Menu is the active scene here, so unloading it must also pass the active role on to the
    // scene that remains.
    auto un = SceneManager::UnloadSceneAsync("Menu");
    ASSERT_NE(un, nullptr);
    rt->Step(0.02f);
    EXPECT_TRUE(un->isDone());
    EXPECT_EQ(LoadedNames(), (Lines{"Loading"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    EXPECT_EQ(Take(), (Lines{"MenuRoot.OnDisable", "MenuRoot.OnDestroy"}));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Loading"), nullptr);  // the last scene stays
}

TEST_F(CoreTest, LoadedNotificationComesBeforeStartsAndUnknownScenesFail) {
    RegisterScenes();
    std::vector<std::string> seen;
    SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode m) {
        seen.push_back(s.name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        Note("sceneLoaded");
    });
    SceneManager::sceneUnloaded.Add([&](Scene s) { seen.push_back("unloaded " + s.name()); });
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Track", LoadSceneMode::Additive);
    rt->Step(0.02f);
    // Both requests are carried out in one step, in the order they were made. The single load
    // first removes the scene the test began with; the additive one unloads nothing.
    EXPECT_EQ(seen, (Lines{"unloaded Untitled", "Menu single", "Track additive"}));
    auto lines = Take();
    auto loaded = std::find(lines.begin(), lines.end(), "sceneLoaded");
    auto start = std::find(lines.begin(), lines.end(), "MenuRoot.Start");
    // The positions in the log show that the handler ran before the new root's Start.
    EXPECT_LT(loaded - lines.begin(), start - lines.begin());
    // An unregistered name gives no operation to wait on, so callers must check for null; the
    // error line names the scene.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Nowhere"));
}

TEST_F(CoreTest, HeldActivationWaitsAtNinetyPercent) {
    RegisterScenes();
    auto op = SceneManager::LoadSceneAsync("Menu");
    // Activation has to be held before the first step, or the load would finish in it.
    op->set_allowSceneActivation(false);
    rt->RunFrames(3, 0.02f);
    EXPECT_FALSE(op->isDone());
    // While held, progress stops at 0.9 and the builder has not run, so the scene's objects do not
    // exist yet.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    op->set_allowSceneActivation(true);
    rt->Step(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(CoreTest, ObjectsMadeWhileAdditiveBuilderRunsBelongToThatScene) {
    SceneManager::RegisterScene("Extra", [](Scene s) {
        GameObject* go = GameObject::Create("ExtraThing");
        // While the builder runs, new objects go to the scene being built, even though "Untitled"
        // stays the active one. Once it returns, they go to the active scene again, as the "Later"
        // object shows.
        Note(go->scene() == s ? "in scene" : "elsewhere");
    });
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    rt->Step(0.02f);
    EXPECT_EQ(Take(), (Lines{"in scene"}));
    GameObject* later = GameObject::Create("Later");
    EXPECT_EQ(later->scene().name(), "Untitled");  // the active scene
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Extra"));
    EXPECT_EQ(GameObject::Create("Later2")->scene().name(), "Extra");
}
