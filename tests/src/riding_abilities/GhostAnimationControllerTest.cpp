/*
 * Drives a ghost's trick, stance and scrub animation frame by frame and checks the timing against
 * hand-computed frame counts. The fixture builds a small scene with an animator on a child object,
 * and each test hands the controller a trick, a moving body or a scrub target, then steps the
 * runtime. Results are read from the controller's public fields and from a listener on the ghost's
 * root that counts starts and ends. Requests are judged after at least one step, because the
 * controller acts on them during a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/riding/SharedEventsHandler.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/GhostScrubController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

// Counts the trick starts announced under the ghost's root.
class TrickStarts final : public SharedEventsHandler {
public:
    void StartTrickHandled() override { ++starts; }
    void EndTrickHandled() override { ++ends; }
    int starts = 0;
    int ends = 0;
};

// A ghost root with its animation controller, on frames of 1/50 s.
class GhostAnimationControllerTest : public ::testing::Test {
protected:
    // At this step a hold of h seconds lasts h / 0.02 frames, so 0.1 s is 5 frames and 0.5 s is
    // 25.
    static constexpr float Frame = 0.02f;

    void SetUp() override {
        folder_ = FreshTestFolder("mx_ghost_animation_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        settings.frameDeltaTime = Frame;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        engine::GameObject* root = engine::GameObject::Create("Ghost");
        engine::GameObject* rider = engine::GameObject::Create("Rider");
        // The rider hangs under the root before the controller is added, so the animator is
        // already in the ghost's hierarchy by then.
        rider->transform()->SetParent(root->transform(), false);
        rider->AddComponent<engine::Animator>();  // the animator's trick states end the tricks
        ghost_ = root->AddComponent<GhostAnimationController>();
        starts_ = root->AddComponent<TrickStarts>();
        // One frame runs before the test body, so tests begin with a controller that has been
        // stepped once.
        runtime_->Step();
    }
    void TearDown() override {
        // The preferences are closed first and the runtime goes next, so the folder is deleted
        // only after both are done with it.
        engine::storage::PlayerPrefs::Close();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) runtime_->Step();
    }
    // The frames in which the controller saw a trick, out of `frames`.
    int FramesWithTrick(int frames) {
        // The frame is stepped before iTrick is read, and a negative iTrick means no trick. Some
        // tests ignore the result and use this only to let time pass.
        int seen = 0;
        for (int i = 0; i < frames; ++i) {
            runtime_->Step();
            if (ghost_->iTrick >= 0) ++seen;
        }
        return seen;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    GhostAnimationController* ghost_ = nullptr;
    TrickStarts* starts_ = nullptr;
};

TEST_F(GhostAnimationControllerTest, AReplayedTrickIsSeenForItsHoldAndStartsOnce) {
    struct Case {
        float hold;
        int frames;
    };
    for (const Case c : {Case{0.0f, 1}, Case{0.8f, 40}}) {
        SCOPED_TRACE(c.hold);
        // Ends the trick left by the previous case; otherwise the second case would begin during
        // the first one's trick. The start count is cleared afterwards.
        ghost_->TrickComplete();
        starts_->starts = 0;
        // 0.8 s / 0.02 s gives 40 frames, so the 60 stepped below cover the whole hold; a zero
        // hold is still expected for about one frame.
        ghost_->SetPendingTrick(3, c.hold);
        EXPECT_NEAR(FramesWithTrick(60), c.frames, 1);  // the hold counted down in frame times
        EXPECT_EQ(starts_->starts, 1);
        EXPECT_EQ(ghost_->LastTrick, 3);
    }
}

TEST_F(GhostAnimationControllerTest, AHeldTrickWobblesWhileItsHoldLastsThenTheFixEnds) {
    ghost_->SetPendingTrick(5, 0.5f);
    runtime_->Step();
    ghost_->Fix();
    runtime_->Step();
    EXPECT_TRUE(ghost_->IsTrickFixed);
    EXPECT_LE(std::abs(ghost_->_currentTrickSpeed), 0.2f);  // sin(...) / 5
    // With the two steps above this makes 32 frames, past the 25 of the 0.5 s hold.
    FramesWithTrick(30);
    EXPECT_FALSE(ghost_->IsTrickFixed);
}

TEST_F(GhostAnimationControllerTest, ATrickDuringAnotherStartsOnlyIfItsHoldOutlastsIt) {
    ghost_->SetPendingTrick(1, 0.0f);
    runtime_->Step();
    ASSERT_TRUE(ghost_->InTrick);
    // 0.1 s is 5 frames, and 10 pass before trick 1 is completed.
    ghost_->SetPendingTrick(2, 0.1f);  // gone before the first trick ends
    FramesWithTrick(10);
    ghost_->TrickComplete();
    ghost_->SetPendingTrick(4, 0.0f);
    runtime_->Step();
    // 0.5 s is 25 frames, so about 20 remain when trick 4 is completed after 5.
    ghost_->SetPendingTrick(6, 0.5f);  // still held when the first trick ends
    FramesWithTrick(5);
    ghost_->TrickComplete();
    runtime_->Step();
    EXPECT_EQ(ghost_->LastTrick, 6);
    EXPECT_EQ(starts_->starts, 3);  // 1, 4, 6
}

TEST_F(GhostAnimationControllerTest, TheTurnStartsSlowAndSpeedsUpWithTime) {
    ghost_->SetPendingTrick(GhostAnimationController::Trick360, 1.0f);
    runtime_->Step();
    EXPECT_NEAR(ghost_->_currentTrickSpeed, 0.6f, 1e-4f);
    FramesWithTrick(10);
    // The speed grows by 1 per second: ten more frames add 0.2, giving 0.8. The 1 s hold outlasts
    // all eleven frames.
    EXPECT_NEAR(ghost_->_currentTrickSpeed, 0.6f + 10 * Frame, 1e-4f);
}

TEST_F(GhostAnimationControllerTest, WithoutAnAnimatorATrickEndsWithItsHoldSoTheNextOneStarts) {
    // Removes the whole rider object, so no animator state is left to end a trick and only the
    // hold can.
    engine::Object::DestroyImmediate(ghost_->Animator->gameObject());
    ghost_->SetPendingTrick(1, 0.1f);
    // The hold is 5 frames, so the trick is still on after 3 and over after 6.
    Steps(3);
    EXPECT_TRUE(ghost_->InTrick);
    Steps(3);
    EXPECT_FALSE(ghost_->InTrick);
    ghost_->SetPendingTrick(2, 0.0f);
    Steps(1);
    EXPECT_EQ(ghost_->LastTrick, 2);
    EXPECT_EQ(starts_->starts, 2);
    // The second trick has a zero hold, so its start and its end both fall within the single step
    // above.
    EXPECT_EQ(starts_->ends, 2);
}

TEST_F(GhostAnimationControllerTest, AStandingGhostTakesTheStartStanceAndRidingLiftsTheLegsBeforeTheLayer) {
    auto* body = engine::GameObject::Create("Body")->transform();
    ghost_->BodyTransform = body;
    auto* lean = ghost_->gameObject()->AddComponent<IKLeanController>();
    ghost_->LeanController = lean;
    Steps(40);
    EXPECT_NEAR(ghost_->currentLayerWeight, 1.0f, 1e-2f);
    EXPECT_NEAR(ghost_->currentLegsCoef, 1.0f, 1e-2f);
    EXPECT_TRUE(lean->IdleStand);
    // Stays negative until the legs first come down, so if they never do, the check after the loop
    // fails.
    float layerWhenLegsDown = -1.0f;
    for (int i = 0; i < 40; ++i) {
        // 0.2 per 0.02 s frame moves the body at 10 units a second, which the controller must take
        // as riding.
        body->set_position(body->position() + engine::Vector3(0.2f, 0.0f, 0.0f));
        Steps(1);
        if (layerWhenLegsDown < 0.0f && ghost_->currentLegsCoef <= 0.05f)
            layerWhenLegsDown = ghost_->currentLayerWeight;
    }
    EXPECT_FALSE(lean->IdleStand);
    EXPECT_GT(layerWhenLegsDown, 0.9f);  // the legs first
    EXPECT_NEAR(ghost_->currentLayerWeight, 0.0f, 1e-2f);
    // The lean controller receives the same leg coefficient, so the two must match after every
    // fade.
    EXPECT_FLOAT_EQ(lean->IdleStandLegPosFactor, ghost_->currentLegsCoef);
}

TEST_F(GhostAnimationControllerTest, AReplayedScrubRisesHoldsFadesOutFallsBackAndEndsAsATrick) {
    auto* scrub = ghost_->gameObject()->AddComponent<GhostScrubController>();
    runtime_->Step();
    scrub->GhostScrubTarget = 0.6f;
    runtime_->Step();
    EXPECT_EQ(scrub->currentScrubState, GhostScrubController::ScrubState::MoveToTargetValue);
    EXPECT_EQ(starts_->starts, 1);
    EXPECT_TRUE(ghost_->InTrick);  // a scrub is a trick for the rider's animation
    Steps(15);                     // 0.6 at 2 a second: 0.3 s
    EXPECT_NEAR(scrub->current_slider_target, 0.6f, 1e-4f);
    // Two frames beyond the rise let the scrub leave its hold at the target and enter the
    // cross-fade.
    Steps(2);
    EXPECT_EQ(scrub->currentScrubState, GhostScrubController::ScrubState::Crossfade);
    Steps(10);  // the 0.2 s cross-fade
    EXPECT_EQ(scrub->currentScrubState, GhostScrubController::ScrubState::MoveToStartValue);
    // From 0.6 the fall takes 0.6 s, or 30 frames, leaving ten to spare.
    Steps(40);  // falling at 1 a second
    EXPECT_EQ(scrub->currentScrubState, GhostScrubController::ScrubState::AwaitScrub);
    // The test never clears the target; the scrub does so itself when it finishes, so the same
    // scrub does not begin again.
    EXPECT_FLOAT_EQ(scrub->GhostScrubTarget, 0.0f);
    EXPECT_LE(scrub->current_slider_target, 0.0f);
    EXPECT_EQ(starts_->starts, 1);
    EXPECT_EQ(starts_->ends, 1);
    EXPECT_FALSE(ghost_->InTrick);
}

}  // namespace
}  // namespace mx::test
