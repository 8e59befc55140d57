// The shipped lessons level, entered through the scene loader's tutorial list, played headless by
// the scripted player in the composed game: the intro read on, every hint given the input it waits
// for, the backflip counter reaching its count, the new player's extra end texts read, the camera
// flown back to the intro view, and the first tutorial marked done with the clock running.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/levels/menus/TutorialsPanelBuilder.h"
#include "src/levels/tutorial/first/CheckBackflipTutorial.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"
#include "src/presentation/camera/TutorialCameras.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class TutorialLessonsTest : public RaceSceneTest {
protected:
    TutorialScenarioManager1* Enter() {
        LoadLessons();
        TutorialScenarioManager1* manager = nullptr;
        // The loading scene goes after the lessons scene is in: the player joins once it has gone.
        RunUntil(
            [&] {
                manager = engine::Object::FindObjectOfType<TutorialScenarioManager1>();
                return manager != nullptr && !Loader::Instance()->IsLoading();
            },
            60.0f);
        if (manager == nullptr) {
            for (const auto& line : log_->lines()) std::cerr << line.text << "\n";
        }
        return manager;
    }
    static bool Shown(const char* name) {
        const engine::GameObject* o = engine::GameObject::Find(name);
        return o != nullptr && o->activeInHierarchy();
    }
};

TEST_F(TutorialLessonsTest, TheScriptedPlayerPlaysTheListedLessonsToTheirEnd) {
    StartEngine("mx_tutorial_lessons_");
    PrefsHelper::SetInt(PrefsKeys::IsAccelOnRightSide, 1);
    TutorialScenarioManager1* manager = Enter();
    ASSERT_NE(manager, nullptr) << "the lessons scene did not load";
    engine::GameObject::Create("Player")->AddComponent<TutorialRideScript>();
    EXPECT_TRUE(Shown("AccelRight"));
    EXPECT_FALSE(Shown("AccelLeft"));

    const bool over = RunUntil([manager] { return manager->IsOver(); }, 240.0f);
    if (!over) {
        for (const auto& line : log_->lines()) std::cerr << line.text << "\n";
    }
    ASSERT_TRUE(over) << "the lessons did not end";
    ASSERT_EQ(manager->Tutorials.size(), 3u);
    for (const auto& lesson : manager->Tutorials) {
        EXPECT_TRUE(lesson->IsComplete) << lesson->gameObject()->name();
        EXPECT_FALSE(lesson->IsFailTriggered) << lesson->gameObject()->name();
    }
    const auto* counter = manager->Tutorials.back()->gameObject()->GetComponent<CheckBackflipTutorial>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->_count, 2.0f);
    EXPECT_EQ(counter->TextMP->text(), "Backflips 2/2");
    // A new player's two extra end texts were read after the level's own; the last stays up.
    ASSERT_EQ(manager->EndTextObjs.size(), 3u);
    EXPECT_TRUE(manager->EndTextObjs.back()->activeInHierarchy());
    // The verdict's fly-in took the scenery camera back to the intro view.
    const TutorialCameras* cameras = TutorialCameras::Instance();
    ASSERT_NE(cameras, nullptr);
    const engine::Vector3 camera = cameras->Scenary->transform()->position();
    const engine::Vector3 anchor = engine::GameObject::Find("CameraStartText")->transform()->position();
    EXPECT_NEAR(camera.x, anchor.x, 0.01f);
    EXPECT_NEAR(camera.y, anchor.y, 0.01f);

    ASSERT_TRUE(RunUntil([] { return PrefsHelper::GetInt(PrefsKeys::LastTutorial, 0) == 1; }, 5.0f));
    EXPECT_TRUE(log_->Contains("Tutorial level: the run succeeded"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(log_->Contains(engine::LogType::Error, "Tutorial"));
    EXPECT_FALSE(log_->Contains("no camera fly-ins bound"));
}

// A player who has done the first tutorial gets the level's own end text only; the throttle picture
// is on the left without a setting. The menu's tutorial list names both of the loader's scenes.
TEST_F(TutorialLessonsTest, AReturningPlayerGetsNoExtraEndTexts) {
    StartEngine("mx_tutorial_lessons_back_");
    PrefsHelper::SetInt(PrefsKeys::LastTutorial, 1);
    TutorialScenarioManager1* manager = Enter();
    ASSERT_NE(manager, nullptr);
    runtime_->Step();
    EXPECT_EQ(manager->EndTextObjs.size(), 1u);
    EXPECT_TRUE(Shown("AccelLeft"));
    EXPECT_FALSE(Shown("AccelRight"));

    std::vector<std::string> titles;
    for (const TutorialItem& item : TutorialsPanelBuilder::ItemsFromLoader()) titles.push_back(item.TuorialName);
    EXPECT_EQ(titles, (std::vector<std::string>{"FIRST RIDE", "LESSONS"}));
}

}  // namespace
}  // namespace mx::test
