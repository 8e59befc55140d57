// The in-ride score views: the jump popup's timing and the wheelie box's reach.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/SdfText.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/views/ViewXpPopup.h"
#include "src/race/views/WheelieBox.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

class ScoreViewsTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        // Only two tricks are known, worth 100 and 30, with every other number at 0, so the score
        // comes from nothing else.
        score->SetupScoreController({{"A", 100, 0, 0, 0, 0, 0}, {"Wheelie", 30, 0, 0, 0, 0, 0}}, nullptr, nullptr);
        // Answers -1 for every name, so the tests need no tier data.
        score->GetTierByName = [](std::string_view) { return -1; };
        // Set before the rider is spawned, so anything that answers the spawn already finds the
        // score on the level.
        level.score = score;
        level.InstantiatePlayer();
    }

    ScoreController* score = nullptr;
};

TEST_F(ScoreViewsTest, JumpPopupShowsTheTricksUntilTwoSecondsAfterTheScoreLastChanged) {
    engine::GameObject* node = engine::GameObject::Create("ViewXpPopup");
    engine::GameObject* labelNode = engine::GameObject::Create("Label");
    labelNode->transform()->SetParent(node->transform(), false);
    auto* label = labelNode->AddComponent<engine::SdfText>();
    auto* popup = node->AddComponent<ViewXpPopup>();
    // The node starts active and the popup switches it off by itself, so it takes frames before
    // the check holds.
    Frames(2);
    EXPECT_FALSE(node->activeSelf());  // hidden until a jump scores

    score->AddCurrentTrick("A");
    Frames(1);
    EXPECT_TRUE(node->activeSelf());
    // The trick list puts a space in front of each name, so even a single trick starts with one.
    EXPECT_EQ(label->text(), " A");

    score->CancelTricks(level.core.get());  // landed: the jump text empties, the popup stays a while
    // 115 frames, about 1.8 s, still inside the two seconds. The 25 frames that follow bring it to
    // about 2.2 s, so the popup has to close between the two checks.
    Frames(static_cast<int>(1.8f / kRaceDt));
    EXPECT_TRUE(node->activeSelf());
    Frames(static_cast<int>(0.4f / kRaceDt));
    EXPECT_FALSE(node->activeSelf());
    EXPECT_LT(popup->_time, 0.0f);

    // A jump worth nothing does not open it.
    score->TricksScore.push_back({"Zero", 0, 0, 0, 0, 0, 0});
    score->AddCurrentTrick("Zero");
    Frames(2);
    EXPECT_FALSE(node->activeSelf());
}

// The box spans 8 to 12. The result changes between 7.1 and 7.3 and again between 12.7 and 12.9,
// so the margin is about 0.8 on both sides.
TEST_F(ScoreViewsTest, WheelieBoxCountsTheRiderFromItsMarginBeforeToItsMarginPast) {
    engine::GameObject* node = engine::GameObject::Create("WheelieBox");
    node->transform()->set_position({10.0f, 0.0f, 0.0f});
    node->AddComponent<engine::BoxCollider>()->set_size({4.0f, 1.0f, 1.0f});  // 8 .. 12
    node->AddComponent<WheelieBox>();
    // The positions run in order on one scene, so the step from 12.9 back to 7.3 also checks that
    // a rider who left can enter again.
    const std::vector<std::pair<float, bool>> cases{{0.0f, false}, {7.1f, false},  {7.3f, true}, {10.0f, true},
                                                    {12.7f, true}, {12.9f, false}, {7.3f, true}, {30.0f, false}};
    for (const auto& [x, inside] : cases) {
        level.rider->transform()->set_position({x, 0.0f, 0.0f});
        // The box looks at the rider once per frame, so a move counts only after one has run.
        Frames(1);
        EXPECT_EQ(score->IsWheelieBox(), inside) << x;
    }
    // Only inside does a wheelie reach the trick list.
    level.rider->transform()->set_position({10.0f, 0.0f, 0.0f});
    // The last case left the rider at 30, outside the box, so this frame is needed before the
    // wheelie can count.
    Frames(1);
    score->AddCurrentTrick("Wheelie");
    EXPECT_EQ(score->GetStatsCompletedTricks(), " Wheelie");
}

}  // namespace
}  // namespace mx::test
