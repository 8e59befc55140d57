// The shipped first tutorial played headless by its scripted player in the composed game: both
// terrains built from our bundles, every step of both queues completed in order by the input it asks
// for, the tutorial marked done and the menu asked for, the clock running at the end; every rider it
// spawns shows through the same visual model a race's rider gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
#include "src/riding/animation/AssignJackBikeLateUpdate.h"
#include "src/riding/rig/RigNameMap.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class FirstTutorialTest : public RaceSceneTest {};

TEST_F(FirstTutorialTest, TheScriptedPlayerPlaysItToItsEnd) {
    StartEngine("mx_first_tutorial_");
    LoadTutorial();
    const auto finished = [] {
        const TutorialController* c = TutorialController::Instance();
        return c != nullptr && c->CurrentState() != nullptr &&
               std::string(c->CurrentState()->Name()) == "TutorialFinish";
    };
    ASSERT_TRUE(RunUntil(finished, 120.0f)) << "the tutorial did not reach its end";
    const TutorialController* controller = TutorialController::Instance();
    ASSERT_EQ(controller->EventQueues.size(), 2u);
    const std::vector<std::string> expected[] = {
        {"Throttle", "Go", "Ride", "LeanBack", "Table", "Brake", "Stop", "WellDone"},
        {"Go", "Backflips", "Done", "Complete"}};
    for (std::size_t q = 0; q < 2; ++q) {
        std::vector<std::string> played;
        for (const auto& step : controller->EventQueues[q]->CompletedEvents)
            played.push_back(step->gameObject()->name());
        EXPECT_EQ(played, expected[q]) << "queue " << q;
    }
    // The pause steps were each answered with one press, and the backflip landed within two attempts.
    const auto* player = engine::Object::FindObjectOfType<TutorialRideScript>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->presses(), 3);
    int restarts = 0;
    for (const auto& line : log_->lines()) restarts += line.text.rfind("RespawnPlayer At", 0) == 0 ? 1 : 0;
    EXPECT_LE(restarts, 1);
    EXPECT_FALSE(log_->Contains("can no longer complete"));
    EXPECT_TRUE(log_->Contains("Load Scene: " + std::string(Loader::MenuScene)));
    EXPECT_EQ(PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Tutorial"));
}

TEST_F(FirstTutorialTest, EverySpawnedRiderShowsThroughItsVisualModel) {
    StartEngine("mx_tutorial_visual_");
    LoadTutorial();
    int spawns = 0;
    float worst = 0.0f;
    engine::Ref<engine::GameObject> last;
    // Read as the frame is drawn: a respawn at the end of a frame is first drawn in the next.
    const engine::HookId drawn = runtime_->AddHook(
        engine::LoopPhase::PostLateUpdate,
        [&] {
            const TutorialController* c = TutorialController::Instance();
            if (c == nullptr || c->PlayerCore() == nullptr) return;
            engine::GameObject* visual = c->PlayerVisual();
            ASSERT_NE(visual, nullptr) << "a tutorial rider without its visual model";
            if (visual != last.Get()) {
                ++spawns;
                last = visual;
            }
            const auto* rig = visual->GetComponent<AssignJackBikeLateUpdate>();
            ASSERT_TRUE(rig != nullptr && rig->BikeInst && rig->BikePhysicalRig);
            const engine::Transform* shown = RigNameMap::Build(rig->BikeInst->transform()).Find("Bike");
            ASSERT_NE(shown, nullptr);
            worst = std::max(worst, glm::length(shown->position() - rig->BikePhysicalRig->position()));
        },
        -10, "test: drawn rider");
    std::size_t most = 0;
    const auto finished = [&most] {
        // One model at a time once the frame's destroys are done: a respawn's model replaces the last.
        most = std::max(most, engine::Object::FindObjectsOfType<AssignJackBikeLateUpdate>().size());
        const TutorialController* c = TutorialController::Instance();
        return c != nullptr && c->CurrentState() != nullptr &&
               std::string(c->CurrentState()->Name()) == "TutorialFinish";
    };
    ASSERT_TRUE(RunUntil(finished, 120.0f));
    runtime_->RemoveHook(drawn);
    EXPECT_EQ(most, 1u);
    EXPECT_GE(spawns, 2);  // a rider for each queue
    EXPECT_LT(worst, 0.002f);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Player rig"));
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Cant find rigJack"));
}

}  // namespace
}  // namespace mx::test
