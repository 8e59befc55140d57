// The shipped first tutorial played headless by its scripted player in the composed game: both
// terrains built from our bundles, every step of both queues completed in order by the input it asks
// for, the tutorial marked done and the menu asked for, the clock running at the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/levels/tutorial/TutorialController.h"
#include "src/levels/tutorial/TutorialEventQueue.h"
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

}  // namespace
}  // namespace mx::test
