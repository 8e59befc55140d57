// The scripted first tutorial's backflip counter on the level's rider: a closed jump with a backflip
// and an upright landing count one ("COMPLETED" on the fail panel until it has faded), a landing 90
// degrees or more from upright does not count, and the last one completes the lesson.
#include <gtest/gtest.h>

#include "engine/core/QuaternionMath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/levels/LevelManager.h"
#include "src/levels/tutorial/first/CheckBackflipTutorial.h"
#include "tests/support/RaceScene.h"

namespace mx::test {
namespace {

class BackflipCounterTest : public RaceSceneTest {};

TEST_F(BackflipCounterTest, UprightLandingsWithABackflipCountUntilTheLessonCompletes) {
    StartEngine("mx_backflip_counter_");
    LoadRace();
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<CheckBackflipTutorial>();
    auto* lesson = engine::GameObject::Create("Lesson")->AddComponent<TutorialView>();
    counter->TutorialView_ = lesson;
    counter->needCount = 2.0f;
    counter->TextMP = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    counter->FinishFailTxtMP = engine::GameObject::Create("FailText")->AddComponent<engine::Text>();
    counter->FinishFailTxtMP->set_text("TRY AGAIN");
    counter->FinishFailPanel = engine::GameObject::Create("FailPanel")->AddComponent<engine::CanvasGroup>();
    counter->FinishFailPanel->set_alpha(0.0f);
    runtime_->Step();
    EXPECT_EQ(counter->TextMP->text(), "Backflips 0/2");
    ASSERT_TRUE(RunUntil([] { return LevelManager::Instance()->PlayerCore() != nullptr; }, 20.0f));
    engine::Transform* bike = LevelManager::Instance()->PlayerCore()->GetTransform();

    counter->isBackflip = true;
    counter->CheckLanding();
    EXPECT_EQ(counter->TextMP->text(), "Backflips 1/2");
    EXPECT_EQ(counter->FinishFailTxtMP->text(), "COMPLETED");
    counter->FinishFailPanel->set_alpha(1.0f);
    runtime_->Step();
    counter->FinishFailPanel->set_alpha(0.0f);
    runtime_->Step();
    EXPECT_EQ(counter->FinishFailTxtMP->text(), "TRY AGAIN");  // put back once the panel has faded

    const engine::Quaternion upright = bike->rotation();
    bike->set_rotation(engine::QuaternionMath::Euler(0.0f, 0.0f, 120.0f));
    counter->isBackflip = true;
    counter->CheckLanding();
    EXPECT_EQ(counter->TextMP->text(), "Backflips 1/2");
    bike->set_rotation(upright);
    counter->CheckLanding();
    EXPECT_EQ(counter->TextMP->text(), "Backflips 2/2");
    EXPECT_TRUE(lesson->IsComplete);
}

}  // namespace
}  // namespace mx::test
