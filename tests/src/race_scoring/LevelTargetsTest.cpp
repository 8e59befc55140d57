// Level trick targets judged against each committed jump of the scoring.
#include <string>
#include <vector>

#include "src/race/scoring/targets/LevelTargetsController.h"
#include "src/race/scoring/targets/TargetEngine.h"
#include "tests/src/race_scoring/ScoreFixture.h"

namespace mx::scoring_test {
namespace {

// Builds a target through the engine, which writes into t by pointer. The type has to be set
// before the goal, because it decides whether the text is read as an integer or as a duration.
TargetTrick Target(const std::string& name, TargetType kind, const std::string& goal) {
    TargetTrick t;
    t.TargetType = kind;
    TargetEngine engine(&t);
    engine.SetFigureName(name);
    engine.SetTargetValue(goal);
    return t;
}
// One occurrence of the named trick; it serves for any name, not just flips.
TargetTrick Flip(const std::string& name) {
    return Target(name, TargetType::SimpleTarget, "1");
}
TargetsContainer Container(std::vector<TargetTrick> targets) {
    TargetsContainer c;
    c.Targets = std::move(targets);
    return c;
}

class LevelTargetsTest : public ScoreFixture {
protected:
    void SetUp() override {
        ScoreFixture::SetUp();
        // The getter hands out the address of the member, so a test may assign a new controller to
        // targets and the scoring will still reach it.
        score->GetLevelTargets = [this]() -> ILevelTargetsPass* { return &targets; };
        score->OnTargetsComplete.Add([this](const std::vector<int>& met) { announced.push_back(met); });
    }
    bool Met(std::size_t i) const { return targets.AllLevelTargets[i].isTargetComplete; }

    LevelTargetsController targets;
    // One element per announcement, each listing the indices of the containers met by that jump.
    std::vector<std::vector<int>> announced;
};

TEST_F(LevelTargetsTest, AContainerIsMetOnlyByAJumpHoldingNothingElse) {
    struct Case {
        const char* what;
        std::vector<TargetTrick> container;
        std::vector<const char*> jump;
        int loops;  // extra counts of the last trick (a looped trick)
        bool met;
    };
    // A container must account for everything in the jump. A looped backflip counts 2, so one
    // target of 1 fails and two such targets pass. A, A leaves A counted twice plus RepeatedTrick
    // and RepeatedTier, which a goal of two A does not cover, while the name NA takes any trick. B
    // alone scores 200, which meets 200 but not 201; after A it scores 240, yet A is left over and
    // the container stays unmet.
    const std::vector<Case> cases{
        {"backflip alone", {Flip("Backflip")}, {"Backflip"}, 0, true},
        {"a front flip nobody asked for", {Flip("Backflip")}, {"Backflip", "Frontflip"}, 0, false},
        {"a backflip counted twice", {Flip("Backflip")}, {"Backflip"}, 1, false},
        {"two backflips for two targets", {Flip("Backflip"), Flip("Backflip")}, {"Backflip"}, 1, true},
        {"a repeat adds penalty entries", {Target("A", TargetType::SimpleTarget, "2")}, {"A", "A"}, 0, false},
        {"any three entries, penalties included", {Target("NA", TargetType::SimpleTarget, "3")}, {"A", "A"}, 0, true},
        {"a named score goal", {Target("B", TargetType::ScoresByTrick, "200")}, {"B"}, 0, true},
        {"a named score goal short", {Target("B", TargetType::ScoresByTrick, "201")}, {"B"}, 0, false},
        {"a named score goal beside another trick",
         {Target("B", TargetType::ScoresByTrick, "240")},
         {"A", "B"},
         0,
         false},
        {"a target without a name", {Flip("")}, {"A"}, 0, false},
        {"a container without targets", {}, {"A"}, 0, false},
    };
    for (const auto& c : cases) {
        targets = LevelTargetsController{};
        targets.AllLevelTargets.push_back(Container(c.container));
        announced.clear();
        score->ResetLevel();
        // The remembered trick and tier are cleared by hand so that a case does not start with a
        // repeat. The first two cases both open with a backflip, and a RepeatedTrick entry would
        // change what the second jump holds.
        score->_lastTrickName.clear();
        score->_lastTier = -1;
        for (const char* t : c.jump) score->AddCurrentTrick(t);
        // Loop counts go to the last trick of the jump and must be added before the landing
        // commits it.
        for (int i = 0; i < c.loops; ++i) score->AddExtensionScoreLoopTrick(c.jump.back());
        Land();
        EXPECT_EQ(Met(0), c.met) << c.what;
        EXPECT_EQ(announced.size(), c.met ? 1u : 0u) << c.what;
        // With a single container the level is complete exactly when that container is met; an
        // empty container therefore does not complete it.
        EXPECT_EQ(targets.isLevelTargetsComplete, c.met) << c.what;
    }
}

TEST_F(LevelTargetsTest, ContainersAreMetInOneJumpAndAnnouncedOnce) {
    targets.AllLevelTargets.push_back(Container({Flip("A"), Flip("B")}));
    targets.AllLevelTargets.push_back(Container({Flip("C")}));

    // Half of the first container in each of two jumps meets nothing: a jump starts it afresh.
    Jump({"A"});
    Land();
    Jump({"B"});
    Land();
    EXPECT_FALSE(Met(0));
    EXPECT_TRUE(announced.empty());

    // The last trick was B, so A is no repeat and no penalty entry joins the jump. It holds
    // exactly the two tricks the first container asks for.
    Jump({"A", "B"});
    Land();
    ASSERT_EQ(announced.size(), 1u);
    // The number announced is the container's index in AllLevelTargets, not that of a target
    // inside it.
    EXPECT_EQ(announced[0], std::vector<int>{0});
    EXPECT_FALSE(targets.isLevelTargetsComplete);

    Jump({"A", "B"});
    Land();
    EXPECT_EQ(announced.size(), 1u);  // not again

    Jump({"C"});
    Land();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], std::vector<int>{1});
    EXPECT_TRUE(targets.isLevelTargetsComplete);

    // With everything met the pass no longer runs: a reset container stays unmet.
    targets.AllLevelTargets[1].ResetAllTargets();
    Jump({"C"});
    Land();
    EXPECT_FALSE(Met(1));
    EXPECT_EQ(announced.size(), 2u);
    // The scoring's own results are never touched by the pass.
    for (const auto& e : score->CompletedTricks()) EXPECT_FALSE(e.IsComplete()) << e.FigureName;
}

// Neither jump reaches 250 alone. The bonus starts again at 1 for B, and the race total of 300
// already includes the landing jump when the targets are checked.
TEST_F(LevelTargetsTest, RaceWideGoalIsMetByTheJumpThatReachesIt) {
    targets.AllLevelTargets.push_back(Container({Target("NA", TargetType::ScoresWholeLevel, "250")}));
    Jump({"A"});
    Land();
    EXPECT_FALSE(Met(0));
    Jump({"B"});
    Land();  // 100 + 200
    EXPECT_TRUE(Met(0));
}

// The goal text is trimmed and may use a comma between thousands, so "1,000.5" reads as 1000.5,
// but a trailing letter makes it no number. The view text drops the "_S" ending of the figure
// name, and a simple target leaves its count out of the wording. The double spaces are part of the
// expected text.
TEST_F(LevelTargetsTest, TargetsWordTheirGoalAndReadItFromText) {
    struct Case {
        TargetType kind;
        const char* goal;
        std::string text;
        std::string value;
    };
    const std::vector<Case> cases{
        {TargetType::SimpleTarget, "2", "Double Backflip", "2"},
        {TargetType::ScoresByTrick, " 500 ", "Get 500 scores with Double Backflip", "500"},
        {TargetType::ScoresWholeLevel, "1000", "Get 1000 scores for the entire race with Double Backflip", "1000"},
        {TargetType::TimesDuringRace, "3", "Make a  Double Backflip 3 times during race", "3"},
        {TargetType::DurationByTrick, "2.5", "Hold the  Double Backflip for 2.5 seconds", "2.5"},
        {TargetType::DurationWholeLevel, "1,000.5", "Total  Double Backflip hold time 1000.5 seconds during race",
         "1000.5"},
        // Not a number: an integer goal keeps its value (1), a duration takes 0.
        {TargetType::TimesDuringRace, "three", "Make a  Double Backflip 1 times during race", "1"},
        {TargetType::DurationByTrick, "2,5s", "Hold the  Double Backflip for 0 seconds", "0"},
    };
    for (const auto& c : cases) {
        TargetTrick t;
        TargetEngine engine(&t);
        // The type comes first, since it selects how SetTargetValue parses the goal and what
        // happens to text that is not a number.
        engine.SetTargetType(c.kind);
        engine.SetFigureName("Double Backflip_S");
        engine.SetTargetValue(c.goal);
        EXPECT_EQ(engine.GetViewText(), c.text) << c.goal;
        EXPECT_EQ(engine.GetTargetValue(), c.value) << c.goal;
    }
}

}  // namespace
}  // namespace mx::scoring_test
