/*
 * Checks two ways of reaching the splash: through the first scene that ContentScenes builds, and
 * through a DelayAndLoad component in a scene of its own. Each test registers a scene named
 * "First", asks for it and steps the runtime once so that it loads, then looks at what follows.
 */
#include "src/content/ContentScenes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bundles/Resources.h"
#include "src/content/DelayAndLoad.h"
#include "src/content/GameDictionaryManager.h"
#include "src/frame/order/SplashController.h"
#include "tests/src/content/LoaderFixture.h"

namespace mx {
namespace {

using ContentScenesTest = LoaderFixture;

TEST_F(ContentScenesTest, FirstSceneStartsTheGameWithTheSplash) {
#ifdef MX_TEST_SHIPPED_DATA_DIR
    engine::Resources::set_rootFolder(std::string(MX_TEST_SHIPPED_DATA_DIR) + "/Resources");
#endif
    engine::SceneManager::RegisterScene("First", [](engine::Scene) { ContentScenes::BuildFirstScene(); });
    engine::SceneManager::LoadSceneAsync("First");
    runtime_->Step();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Splash"});
    EXPECT_NE(engine::Object::FindObjectOfType<SplashController>(), nullptr);
    EXPECT_NE(GameDictionaryManager::Instance(), nullptr);
#ifdef MX_TEST_SHIPPED_DATA_DIR
    EXPECT_TRUE(GameDictionaryManager::Instance()->GameDictionary);
    engine::Resources::UnloadAll();
#endif
}

TEST_F(ContentScenesTest, DelayedStartLoadsTheSplashDirectly) {
    engine::SceneManager::RegisterScene(
        "First", [](engine::Scene) { engine::GameObject::Create("Start")->AddComponent<DelayAndLoad>(); });
    engine::SceneManager::LoadSceneAsync("First");
    runtime_->Step();
    // Drops the record of "First" itself, so that the comparison below sees only what the
    // component loads.
    loaded_.clear();
    runtime_->RunFor(0.4f);
    // The delay ends between about 0.4 s and 0.6 s of game time; the splash then arrives in single
    // mode, replacing "First".
    EXPECT_TRUE(loaded_.empty());
    runtime_->RunFor(0.2f);
    EXPECT_EQ(loaded_, (std::vector<Load>{{"Splash", engine::LoadSceneMode::Single}}));
}

}  // namespace
}  // namespace mx
