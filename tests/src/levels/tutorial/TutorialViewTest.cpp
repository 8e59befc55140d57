// The scripted first tutorial's lessons: each kind completes on its own input only (a button must
// become pressed, not be held from before), and a lesson that freezes time gives it back on every way
// out (its input, the reset of a crash or a restart, the scene going).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "src/levels/tutorial/TutorialTimeFreeze.h"
#include "src/levels/tutorial/first/TutorialView.h"
#include "src/riding/UIGameInputHandler.h"
#include "tests/support/CanvasFixture.h"

namespace mx::test {
namespace {

using Types = TutorialView::TutorialTypes;

// Plays single TutorialView lessons by injecting keys and letting frames run, with no manager
// around them. Lesson sets up a lesson with one hint object, Show starts it, and Key supplies the
// input that should or should not complete it. The injected keys, the IsInput switch and the time
// scale are static state, so they are set before a test and put back after it.
class TutorialViewTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        engine::Input::Reset();
        UIGameInputHandler::set_IsInput(true);
    }
    void TearDown() override {
        UIGameInputHandler::set_IsInput(false);
        engine::Input::Reset();
        engine::Time::set_timeScale(1.0f);
        CanvasFixture::TearDown();
    }
    TutorialView* Lesson(Types type, bool freeze) {
        auto* lesson = engine::GameObject::Create("Lesson")->AddComponent<TutorialView>();
        lesson->TutorialType = type;
        lesson->IsFreezeTime = freeze;
        lesson->ShowTutorialUI = {engine::Ref<engine::GameObject>(engine::GameObject::Create("Hint"))};
        return lesson;
    }
    // Two frames follow each change, so a lesson that polls input sees the key down for a while
    // before the release arrives.
    void Key(engine::KeyCode key, bool down) {
        engine::Input::InjectKey(key, down);
        Frames(2);
    }
};

TEST_F(TutorialViewTest, EachLessonKindCompletesOnItsOwnInput) {
    struct Case {
        Types type;
        engine::KeyCode wrong;
        engine::KeyCode right;
    };
    // Some wrong keys are right for another kind: LeftArrow completes Lean but must leave
    // AccelBrake waiting, and UpArrow completes AccelBrake but not Lean or Scrub.
    const Case cases[] = {
        {Types::AccelBrake, engine::KeyCode::LeftArrow, engine::KeyCode::UpArrow},
        {Types::LeanAccelBrake, engine::KeyCode::RightArrow, engine::KeyCode::DownArrow},
        {Types::Lean, engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow},
        {Types::Scrub, engine::KeyCode::UpArrow, engine::KeyCode::Z},
    };
    for (const Case& c : cases) {
        TutorialView* lesson = Lesson(c.type, false);
        int completed = 0;
        // Subscribed before Show, and counted so that the release after the right key cannot
        // complete the lesson a second time unnoticed.
        lesson->OnComplete.Add([&completed] { ++completed; });
        Frames(1);
        lesson->Show();
        Key(c.wrong, true);
        Key(c.wrong, false);
        EXPECT_EQ(completed, 0) << static_cast<int>(c.type);
        Key(c.right, true);
        Key(c.right, false);
        EXPECT_EQ(completed, 1) << static_cast<int>(c.type);
        EXPECT_TRUE(lesson->IsComplete);
        EXPECT_FALSE(lesson->ShowTutorialUI.front()->activeSelf());
        // Removes the finished lesson so that it takes no part in the next case's key presses.
        engine::Object::DestroyImmediate(lesson->gameObject());
    }
    // Landing and Other lessons wait for their trigger, not for a key.
    TutorialView* landing = Lesson(Types::Landing, false);
    Frames(1);
    landing->Show();
    Key(engine::KeyCode::UpArrow, true);
    Key(engine::KeyCode::UpArrow, false);
    EXPECT_FALSE(landing->IsComplete);
}

TEST_F(TutorialViewTest, AnAcceleratorHeldFromBeforeDoesNotCompleteIt) {
    TutorialView* lesson = Lesson(Types::AccelBrake, false);
    // The key goes down before Show and stays down, so the lesson sees a held key but no change
    // from up to down.
    Key(engine::KeyCode::UpArrow, true);
    lesson->Show();
    Frames(3);
    EXPECT_FALSE(lesson->IsComplete);
    // Letting go and pressing again gives the fresh press that the lesson waits for.
    Key(engine::KeyCode::UpArrow, false);
    Key(engine::KeyCode::UpArrow, true);
    EXPECT_TRUE(lesson->IsComplete);
}

TEST_F(TutorialViewTest, EveryWayOutOfAFrozenLessonRestoresTheTimeScale) {
    const std::pair<const char*, std::function<void(TutorialView&)>> ways[] = {
        {"its input",
         [this](TutorialView&) {
             // Frames still run and input is still read at a time scale of 0; otherwise a frozen
             // lesson could not be completed by its key.
             Key(engine::KeyCode::UpArrow, true);
             Key(engine::KeyCode::UpArrow, false);
         }},
        {"a reset (crash, restart, race prepared)", [](TutorialView& l) { l.ResetTutorial(); }},
        {"the scene going", [](TutorialView& l) { engine::Object::DestroyImmediate(l.gameObject()); }},
    };
    for (const auto& [way, out] : ways) {
        TutorialView* lesson = Lesson(Types::AccelBrake, true);
        Frames(1);
        lesson->Show();
        // Checked straight after Show, with no frame between: the freeze happens inside the call.
        // The reset and the destruction below must likewise restore the scale before they return.
        ASSERT_EQ(engine::Time::timeScale(), 0.0f) << way;
        out(*lesson);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << way;
        EXPECT_FALSE(TutorialTimeFreeze::IsFrozen()) << way;
    }
}

}  // namespace
}  // namespace mx::test
