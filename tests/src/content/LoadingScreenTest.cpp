#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ServiceNeighbours.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/TextGraphic.h"
#include "src/content/FakeLoadedScreen.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/LoadingTips.h"
#include "tests/src/content/LoaderFixture.h"

namespace mx {
namespace {

class TestTips final : public ILoadingTipsSource {
public:
    bool HasTips() const override { return true; }
    LoadingTip GetNextTip() override {
        // The counter moves before the text is built, so the first tip is "Tip 1". GetLastTip
        // reads the same counter without moving it and so repeats that text.
        ++next;
        return {"Title " + std::to_string(next), "Tip " + std::to_string(next)};
    }
    LoadingTip GetLastTip() override { return {"Title " + std::to_string(next), "Tip " + std::to_string(next)}; }
    int next = 0;
};

class TestCrossfade final : public engine::MonoBehaviour, public ISceneCrossfade {
public:
    // The completion callback is dropped, so nothing in these tests can depend on it being run.
    // std::to_string prints six decimals, which is why the expected text for 2 seconds is
    // "2.000000".
    void Fade(float duration, std::function<void()>) override { calls.push_back("Fade " + std::to_string(duration)); }
    void UnFade(float duration, std::function<void()>) override {
        calls.push_back("UnFade " + std::to_string(duration));
    }
    std::vector<std::string> calls;
};

class LoadingScreenTest : public LoaderFixture {
protected:
    LoadingTips* BuildTips(bool immediate) {
        // The scope lives until the function returns, so ShowImmediate is set while the build is
        // still open.
        engine::BuildScope scope;
        ContentScenes::BuildLoadingScreen();
        auto* tips = engine::Object::FindObjectOfType<LoadingTips>(true);
        tips->ShowImmediate = immediate;
        return tips;
    }
    static std::string TextOf(const engine::Ref<engine::TextGraphic>& field) { return field->text(); }
};

TEST_F(LoadingScreenTest, NewTipWhenAskedElseTheLastOneAgain) {
    auto tips = std::make_shared<TestTips>();
    test::Reregister<ILoadingTipsSource>(tips);
    Loader* loader = StartGame();

    loader->set_IsNeedNextTip(true);
    LoadingTips* first = BuildTips(true);
    EXPECT_EQ(TextOf(first->Body), "Tip 1");
    // No frame has run since the build: with ShowImmediate the panel is in place at once, while
    // the second panel below is given a second to get there.
    EXPECT_EQ(first->thisRectTransform->anchoredPosition(), engine::Vector2(0.0f, 0.0f));

    loader->set_IsNeedNextTip(false);  // a second loading screen of the same load
    LoadingTips* second = BuildTips(false);
    runtime_->RunFor(1.0f);
    EXPECT_EQ(TextOf(second->Title), "Title 1");
    EXPECT_EQ(TextOf(second->Body), "Tip 1");
    EXPECT_EQ(second->thisRectTransform->anchoredPosition(), engine::Vector2(0.0f, 0.0f));  // slid into place
    // Two panels were filled but the counter moved once, so the second took its text from
    // GetLastTip.
    EXPECT_EQ(tips->next, 1);
}

TEST_F(LoadingScreenTest, PanelHidesWithoutTips) {
    StartGame();
    LoadingTips* tips = BuildTips(false);
    EXPECT_FALSE(tips->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, MenuCoverHidesItselfOtherCoversWaitForTheirScene) {
    StartGame();
    engine::SceneManager::LoadSceneAsync("_MenuScene_fixShirtPant");
    runtime_->Step();
    FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsActive());
    EXPECT_FLOAT_EQ(cover->_canvasGroup->alpha(), 1.0f);
    // The test calls nothing on the cover: within 1.1 seconds it fades to alpha 0 and deactivates
    // by itself.
    runtime_->RunFor(1.1f);
    EXPECT_FALSE(cover->IsActive());
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cover->_canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(FakeLoadedScreen::Instance(), cover);  // still found while inactive

    engine::SceneManager::LoadSceneAsync("TracksGenerator");
    runtime_->Step();
    // This wait is longer than the 1.1 seconds in which the menu's cover went away, so a cover
    // that hid itself in the same way would be caught.
    runtime_->RunFor(2.0f);
    ASSERT_NE(FakeLoadedScreen::Instance(), nullptr);
    EXPECT_TRUE(FakeLoadedScreen::Instance()->IsActive());
}

TEST_F(LoadingScreenTest, CrossfadeCoversTheHandOver) {
    StartGame();
    // A scene whose cover only its own flow hides, late: the tutorial's, once both its terrains are
    // built (over 4 s); the track scene's level would hide it once its track is built.
    engine::SceneManager::LoadSceneAsync("Tutorial_v2");
    runtime_->Step();
    FakeLoadedScreen* cover = FakeLoadedScreen::Instance();
    ASSERT_NE(cover, nullptr);

    cover->DisableWithCrossfade();  // no crossfade in the scene: nothing happens
    runtime_->RunFor(2.0f);
    EXPECT_TRUE(cover->IsActive());

    auto* crossfade = engine::GameObject::Create("Crossfade")->AddComponent<TestCrossfade>();
    cover->DisableWithCrossfade();
    // The fade is recorded during the call itself, before a frame runs.
    EXPECT_EQ(crossfade->calls, std::vector<std::string>{"Fade 0.000000"});
    runtime_->RunFor(1.0f);
    EXPECT_TRUE(cover->IsActive());
    // The cover is active at 1.0 seconds and gone by 1.6, so the hand-over falls between the two,
    // and UnFade has been called by then.
    runtime_->RunFor(0.6f);
    EXPECT_FALSE(cover->IsActive());
    EXPECT_EQ(crossfade->calls, (std::vector<std::string>{"Fade 0.000000", "UnFade 2.000000"}));
}

}  // namespace
}  // namespace mx
