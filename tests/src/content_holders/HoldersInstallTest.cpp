/*
 * Checks that the content subsystem, composed the way the game composes it, answers through the
 * service container and wires the menu scene. The setup writes a small content file and a texts
 * file, clears the container and composes only that subsystem into it. One case pumps frames until
 * the bundle catalogue is initialised; the other loads the menu scene and looks at the download
 * handler its order actions were given. GameRoot is released before the base fixture takes down
 * the engine.
 */
#include <gtest/gtest.h>

#include "app/root/GameRoot.h"
#include "engine/core/SceneManager.h"
#include "src/frame/order/IBundleCatalogue.h"
#include "src/content/ILoadingTipsSource.h"
#include "src/content/Loader.h"
#include "src/content/holders/BundleGroupDownloadHandler.h"
#include "src/content/holders/HoldersInstall.h"
#include "src/frame/AllServices.h"
#include "src/frame/order/OrderActions.h"
#include "src/frame/order/standin/StandinMenuContentUpdate.h"
#include "tests/src/content_holders/HoldersFixture.h"

namespace mx::test {
namespace {

class HoldersInstallTest : public HoldersFixture {
protected:
    void SetUp() override {
        HoldersFixture::SetUp();
        Write(shipped_, "json/mx_content.json", R"({"SceneBundles":{"Bundles":[]},"MenuLevelsDTO":{}})");
        Write(shipped_, "json/mx_texts.json", R"({"Tips":[{"title":"t","text":"x"}]})");
        // The content subsystem as the game composes it (with the fixture's scene loader), and the game's
        // scenes.
        AllServices::Container().Clear(false);
        // The container was just cleared, so the neighbours from the base SetUp are registered
        // again; the scene loader returns as a substitute, which must be in place before
        // composing.
        test::RegisterNone<IOrderProfile, IStartOrderPopups, IUserIdSource, IRefillBookkeeping>();
        root::Substitutes substitutes;
        substitutes.Replace<IMenuSceneLoader>(std::make_shared<TutorialsDone>());
        root::GameRoot::ComposeSubsystems({root::Subsystem::Content}, std::move(substitutes));
        root::GameRoot::RegisterScenes();
    }
    void TearDown() override {
        root::GameRoot::Release();
        HoldersFixture::TearDown();
    }
};

TEST_F(HoldersInstallTest, TheContainerAnswersFromTheHoldersItBringsUp) {
    auto* state = AllServices::Container().Single<IBundleCatalogue>();
    ASSERT_NE(state, nullptr);
    int heard = 0;
    AllServices::Container().Single<IBundleCatalogue>()->AddAllBundlesLoadedListener(
        engine::Delegate<void()>::Lambda([&] { ++heard; }));
    // Frames run until the catalogue is initialised, 200 at most; by then the listener added
    // beforehand must have been called exactly once.
    ASSERT_TRUE(Pump([&] { return state->Initialized(); }, 200));
    EXPECT_EQ(heard, 1);
    // A listener that comes late hears it at once.
    AllServices::Container().Single<IBundleCatalogue>()->AddAllBundlesLoadedListener(
        engine::Delegate<void()>::Lambda([&] { ++heard; }));
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(AllServices::Container().Single<ILoadingTipsSource>()->HasTips());
}

TEST_F(HoldersInstallTest, TheMenusOrderWaitsOnTheMainGroupsHandler) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneAsync(Loader::MenuScene));
    runtime_->Step(1.0f / 60.0f);
    OrderActions* actions = OrderActions::Instance();
    ASSERT_NE(actions, nullptr);
    auto* handler = dynamic_cast<BundleGroupDownloadHandler*>(actions->_updateMainBundleHandler.Get());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->_loadGroups, HoldersInstall::MainGroups());
    EXPECT_EQ(actions->gameObject()->GetComponent<standin::StandinMenuContentUpdate>(), nullptr);
}

}  // namespace
}  // namespace mx::test
