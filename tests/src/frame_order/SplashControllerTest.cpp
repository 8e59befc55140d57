#include "tests/src/frame_order/OrderFixture.h"

namespace mx::test {
namespace {

class Splash : public OrderFixture {};

TEST_F(Splash, TheMenuLoadsOneSecondAfterTheCatalogueOnlyWhileTheChecksAllowIt) {
    struct Case {
        bool shutDown;
        bool appCurrent;
        int loads;
    };
    for (const Case c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "shut down " << c.shutDown << ", app current " << c.appCurrent);
        checks_->shutDownServer = c.shutDown;
        checks_->appVersionEqual = c.appCurrent;
        // The loader is shared by all three cases, so its count starts again here, and the
        // reloaded splash begins a new wait.
        loader_->directMenuLoads = 0;
        engine::SceneManager::LoadScene("Splash");
        runtime_->Step();  // the splash is built and enabled
        runtime_->Step();  // the catalogue reports itself read
        runtime_->RunFor(0.9f);
        EXPECT_EQ(loader_->directMenuLoads, 0) << "not before the second has passed";
        // The two runs end at 0.9 s and 1.1 s, one on each side of the second.
        runtime_->RunFor(0.2f);
        EXPECT_EQ(loader_->directMenuLoads, c.loads);
        runtime_->RunFor(2.0f);
        EXPECT_EQ(loader_->directMenuLoads, c.loads) << "nothing retries from the splash";
    }
}

TEST_F(Splash, ASecondCatalogueDuringTheWaitLoadsTheMenuOnce) {
    engine::SceneManager::LoadScene("Splash");
    runtime_->Step();
    runtime_->Step();
    runtime_->RunFor(0.5f);
    catalogue_->RaiseAllBundlesLoaded();
    // Long enough for a wait restarted at 0.5 s to end as well, so a second load would be counted.
    runtime_->RunFor(2.0f);
    EXPECT_EQ(loader_->directMenuLoads, 1);
}

TEST_F(Splash, FromSplashToMenuTheStandInLoaderOpensTheMenuSceneInSingleMode) {
    // Without this key the menu's order would stop at the tutorial offer and never ask for
    // authorization.
    PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    engine::SceneManager::LoadScene("Splash");
    runtime_->RunFor(1.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), IMenuSceneLoader::kMainMenuScene);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Splash").IsValid()) << "the splash was unloaded";
    EXPECT_EQ(profile_->firstAuthorizations, 1) << "the menu's order ran up to the authorization";
}

}  // namespace
}  // namespace mx::test
