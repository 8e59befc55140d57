// The scripted first tutorial's manager in a track level run by the level manager: the intro holds
// the rider back with the input closed, the start button starts the run, the lesson shown at the start
// freezes time until the scripted rider's throttle completes it, the finished run with every lesson done
// succeeds, and the last-level completion marks the first tutorial done.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/levels/LevelManager.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class ScriptedTutorialLevelTest : public RaceSceneTest {};

TEST_F(ScriptedTutorialLevelTest, ALessonRunFromTheIntroToTheCompletion) {
    StartEngine("mx_tutorial_level_");
    LoadRace();
    engine::GameObject* host = engine::GameObject::Create("TutorialScenarioManager1");
    host->SetActive(false);
    auto* manager = host->AddComponent<TutorialScenarioManager1>();
    auto* lesson = engine::GameObject::Create("Throttle")->AddComponent<TutorialView>();
    lesson->TutorialType = TutorialView::TutorialTypes::AccelBrake;
    lesson->ShowTutorialUI = {engine::Ref<engine::GameObject>(engine::GameObject::Create("Hint"))};
    manager->Tutorials = {engine::Ref<TutorialView>(lesson)};
    manager->isTutorialAfterStart = true;
    manager->NextTutorialLvl = 2;  // past the loader's two tutorials: the last-level completion
    manager->StartBtn = engine::GameObject::Create("StartBtn")->AddComponent<engine::Button>();
    manager->FinishSuccessUI = engine::GameObject::Create("Success")->AddComponent<engine::CanvasGroup>();
    manager->FinishFailUI = engine::GameObject::Create("Fail")->AddComponent<engine::CanvasGroup>();
    host->SetActive(true);
    runtime_->Step();

    // The track is built and the level's first race is under way; the intro takes the rider away.
    ASSERT_TRUE(RunUntil([] { return LevelManager::Instance()->PlayerCore() != nullptr; }, 20.0f));
    manager->RestartTutorial();
    runtime_->Step();
    EXPECT_EQ(LevelManager::Instance()->PlayerCore(), nullptr);
    EXPECT_FALSE(UIGameInputHandler::IsInput());

    manager->StartBtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([manager] { return manager->_isRaceStarted; }, 5.0f));
    EXPECT_TRUE(lesson->IsRun);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(RunUntil([lesson] { return lesson->IsComplete; }, 20.0f));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntil([] { return PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0) == 1; }, 90.0f));
    EXPECT_TRUE(log_->Contains("Tutorial level: the run succeeded"));
    EXPECT_TRUE(log_->Contains("Tutorial level: the first tutorial is done"));
}

}  // namespace
}  // namespace mx::test
