// The FMX training scene in the composed game: the ramp choice keeps the input closed and the rider
// away; a start rides the chosen line and charges the visit's FMX practice fuel; restarts on the same
// line, a dirt line and the way back to the choice charge nothing more; a dirt line that does not
// exist is refused. The ramps' scenery camera frames the chosen ramp while the player chooses and
// glides onto the rider at the start.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "src/account/currency/CurrencyController.h"
#include "src/account/economy/CurrenciesCostsHolder.h"
#include "src/levels/LevelManager.h"
#include "src/levels/training/TrainingScenarioManager1.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class TrainingSceneTest : public RaceSceneTest {
protected:
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    bool Riding(TrainingScenarioManager1& t) {
        return RunUntil([&t] { return t.isLineSelected && LevelManager::Instance()->PlayerCore() != nullptr; }, 10.0f);
    }
};

TEST_F(TrainingSceneTest, FuelIsChargedOncePerVisit) {
    StartEngine("mx_training_");
    LoadTraining();
    auto* currencies = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    currencies->Fuel.set_Value(100);
    auto* training = engine::Object::FindObjectOfType<TrainingScenarioManager1>();
    ASSERT_NE(training, nullptr);
    // The build completes; the choice holds the rider back and the input closed.
    RunUntil([] { return false; }, 8.0f);
    EXPECT_EQ(LevelManager::Instance()->PlayerCore(), nullptr);
    UIGameInputHandler::set_IsInput(true);
    runtime_->Step();
    EXPECT_FALSE(UIGameInputHandler::IsInput());
    EXPECT_EQ(currencies->Fuel.Value(), 100);

    const int cost = CurrenciesCostsHolder::RaceFuelCost(PlayMode::Multiplayer, LevelDisciplineMode::FMX, true);
    ASSERT_GT(cost, 0);
    Press(training->StartBtn.Get());
    ASSERT_TRUE(Riding(*training));
    EXPECT_EQ(currencies->Fuel.Value(), 100 - cost);
    // The rider starts on the standard line's start.
    const float startX = training->RaceLines[0].StartPoint->position().x;
    EXPECT_NEAR(LevelManager::Instance()->PlayerCore()->GetTransform()->position().x, startX, 2.0f);

    Press(training->RestartBtn.Get());
    ASSERT_TRUE(Riding(*training));
    Press(training->RestartTrainingBtn.Get());
    // The ramps choice comes back behind the scene's interstitial fade.
    EXPECT_TRUE(RunUntil([training] { return !training->isLineSelected; }, 1.0f));
    Press(training->SuperkickBtn.Get());
    Press(training->ToDirtBtn.Get());  // the superkick ramp's dirt line: 1 + 2
    EXPECT_EQ(training->currentRaceLine, 3);
    ASSERT_TRUE(Riding(*training));
    EXPECT_EQ(currencies->Fuel.Value(), 100 - cost);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Training"));
}

TEST_F(TrainingSceneTest, TheScenerysCameraFramesTheChosenRampThenGlidesOntoTheRider) {
    StartEngine("mx_training_camera_");
    LoadTraining();
    auto* training = engine::Object::FindObjectOfType<TrainingScenarioManager1>();
    ASSERT_NE(training, nullptr);
    ASSERT_NE(training->_cameraMotion, nullptr);
    RunUntil([] { return false; }, 2.0f);
    engine::GameObject* scenery = engine::GameObject::Find("SceneryCamera");
    ASSERT_NE(scenery, nullptr);
    EXPECT_TRUE(scenery->activeSelf()) << "shown for the choice";
    // The ramp views stand at the shipped offsets from each line's start.
    const auto distance = [scenery](const char* pose) {
        const engine::GameObject* marker = engine::GameObject::Find(pose);
        return marker != nullptr ? glm::length(scenery->transform()->position() - marker->transform()->position())
                                 : -1.0f;
    };
    EXPECT_NEAR(distance("StandartPose"), 0.0f, 0.01f);
    Press(training->SuperkickBtn.Get());
    RunUntil([] { return false; }, 1.0f);
    EXPECT_NEAR(distance("SuperkickPose"), 0.0f, 0.01f);
    EXPECT_GT(distance("StandartPose"), 1.0f) << "the other ramp's view";
    Press(training->StandartBtn.Get());
    RunUntil([] { return false; }, 1.0f);
    EXPECT_NEAR(distance("StandartPose"), 0.0f, 0.01f);

    Press(training->StartBtn.Get());
    ASSERT_TRUE(Riding(*training));
    EXPECT_FALSE(scenery->activeSelf()) << "hidden once the rider's own camera takes over";
    EXPECT_FALSE(log_->Contains(engine::LogType::Warning, "Ramp camera"));
}

TEST_F(TrainingSceneTest, ADirtLineBeyondTheLinesIsRefused) {
    StartEngine("mx_training_dirt_");
    LoadTraining();
    auto* training = engine::Object::FindObjectOfType<TrainingScenarioManager1>();
    ASSERT_NE(training, nullptr);
    training->RaceLines.resize(3);  // the standard ramp keeps its dirt line, the superkick has none
    Press(training->SuperkickBtn.Get());
    Press(training->ToDirtBtn.Get());
    EXPECT_EQ(training->currentRaceLine, 1);
    EXPECT_TRUE(training->ToDirtBtn->gameObject()->activeSelf());
    Press(training->StandartBtn.Get());
    Press(training->ToDirtBtn.Get());
    EXPECT_EQ(training->currentRaceLine, 2);
    EXPECT_FALSE(training->ToDirtBtn->gameObject()->activeSelf());
}

}  // namespace
}  // namespace mx::test
