// Judging criteria over a race of synthetic events, and the scoring's set-up from the catalogue.
#include <functional>

#include "engine/core/LogCapture.h"
#include "src/frame/PrefsHelper.h"
#include "src/race/scoring/IScoreLevelHost.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "tests/src/race_scoring/ScoreFixture.h"

namespace mx::scoring_test {
namespace {

class CriteriaTest : public ScoreFixture {};

// Criteria go into the race totals as the table gives them; the jump's bonus applies to the score
// alone. C is worth 50, so as third trick it scores 50 x 1.4 = 70 while its Style stays 3.
TEST_F(CriteriaTest, CriteriaAreNotMultipliedAndAccumulateOverTheRace) {
    Jump({"A", "B", "C"});  // C (Style 3) is the third trick: bonus 1.4 on its score only
    EXPECT_EQ(Entry("C")->JumpResults.stylePoints, 3);
    EXPECT_EQ(Entry("C")->JumpResults.scores, 70);
    Land();
    EXPECT_EQ(score->TotalFlowRace, 1 + 2);
    EXPECT_EQ(score->TotalStylePointsRace, 1 + 3);
    EXPECT_EQ(score->TotalExecutionPointsRace, 1);

    Jump({"C"});  // C repeated: RepeatedTrick (-1 Execution, -2 Variety) and RepeatedTier (-1 Variety)
    Land();
    EXPECT_EQ(score->TotalStylePointsRace, 4 + 3);
    EXPECT_EQ(score->TotalExecutionPointsRace, 0);
    EXPECT_EQ(score->TotalVarietyPointsRace, 0);  // 1 - 3 stays at 0

    Jump({"Backflip", "DoubleBackflip"});             // the superseded backflip takes its Difficulty back out
    score->AddExtensionScoreTrick("DoubleBackflip");  // hold adds no criteria
    Land();
    EXPECT_EQ(score->TotalDifficultyPointsRace, 1 + 5);
    // Race results add up over the landed jumps: C landed twice with Style 3, which makes 6. The
    // repeat penalties sit in entries of their own and leave C's points alone.
    EXPECT_EQ(Entry("C")->RaceResults.counter, 2);
    EXPECT_EQ(Entry("C")->RaceResults.stylePoints, 6);

    // A crash changes the race totals at once, with no landing needed: Style goes from 7 to 4 and
    // Difficulty from 6 to 3.
    score->Crash();  // -3 each
    EXPECT_EQ(score->TotalFlowRace, 0);
    EXPECT_EQ(score->TotalStylePointsRace, 4);
    EXPECT_EQ(score->TotalDifficultyPointsRace, 3);
}

TEST_F(CriteriaTest, OnlyCrashesKeepEveryCriterionAtZero) {
    for (int i = 0; i < 3; ++i) score->Crash();
    EXPECT_EQ(score->TotalScore, 0);
    for (int total : {score->TotalFlowRace, score->TotalExecutionPointsRace, score->TotalStylePointsRace,
                      score->TotalDifficultyPointsRace, score->TotalVarietyPointsRace}) {
        EXPECT_EQ(total, 0);
    }
    // A crash counts as a race trick even when the totals have nothing left to lose.
    EXPECT_EQ(score->TotalCounterRace(), 3);
    score->ResetLevel();
    EXPECT_TRUE(score->CompletedTricks().empty());
}

// The setup test compares just the address of this pass, so an empty answer will do.
class NoTargets final : public ILevelTargetsPass {
public:
    std::vector<int> CheckTargets(const TargetFigures&, std::vector<TargetTrickResults>&) override { return {}; }
};

class FakeLevel final : public IScoreLevelHost {
public:
    // Both pointers start as null, so a test can leave a piece out to see how the setup or the
    // targets getter copes.
    ScoreController* score = nullptr;
    ILevelTargetsPass* targets = nullptr;
    std::function<void(IInstanceCore*)> spawned;
    ScoreController* GetScoreController() override { return score; }
    ILevelTargetsPass* LevelTargets() override { return targets; }
    // Keeps one listener; a second registration would replace the first.
    void AddInstantiatePlayerListener(std::function<void(IInstanceCore*)> l) override { spawned = std::move(l); }
};

TEST_F(CriteriaTest, SetupBuildsTheTableFromTheCatalogueAndLoadsTheBestScore) {
    AllMXTricksManager::TrickData flip = Trick("Backflip", 0, 300);
    flip.StylePoints = 4;
    Catalogue({Trick("A", 4, 120), Trick("Scrub", 5, 60), flip});
    auto* setup = engine::GameObject::Create("Setup")->AddComponent<ScoreMXControllerSetup>();
    FakeLevel level;
    level.score = score;
    setup->levelHost = &level;
    setup->Setup();
    ASSERT_EQ(score->TricksScore.size(), 3u);
    EXPECT_EQ(score->TricksScore[2].trick, "Backflip");
    EXPECT_EQ(score->TricksScore[2].stylePoints, 4);
    EXPECT_EQ(score->_ignoreViewTricks, std::vector<std::string>{"Scrub"});
    // The level's targets are asked for when a jump commits, not when the setup ran.
    ASSERT_TRUE(score->GetLevelTargets);
    EXPECT_EQ(score->GetLevelTargets(), nullptr);
    NoTargets later;
    level.targets = &later;
    EXPECT_EQ(score->GetLevelTargets(), &later);

    // The preference is written after Setup has run, so the 900 can only come from the spawn
    // callback, which reads the key of the vehicle it is given.
    PrefsHelper::SetInt("BestScore_CoreMX", 900);
    ASSERT_TRUE(level.spawned);
    level.spawned(&vehicle);
    EXPECT_EQ(score->BestScore, 900);
    // The level and its targets still exist here, so the null below shows that the getter depends
    // on the setup object being alive.
    engine::Object::DestroyImmediate(setup->gameObject());
    EXPECT_EQ(score->GetLevelTargets(), nullptr);  // no setup, no level to ask
}

// Setup looks for the catalogue, then the level host, then the host's score controller, and
// returns at the first one missing. Each round supplies one more piece to reach the next message.
TEST_F(CriteriaTest, SetupStopsWithALogLineWhenAPieceIsMissing) {
    engine::LogCapture log;
    auto* setup = engine::GameObject::Create("Setup")->AddComponent<ScoreMXControllerSetup>();
    setup->Setup();
    EXPECT_TRUE(log.Contains("Can't find AllMXTricksManager for ScoreMXControllerSetup"));
    setup->_allMXTricksManager = Catalogue({Trick("A", 4)});
    setup->Setup();
    EXPECT_TRUE(log.Contains("Can't find LevelManager for ScoreMXControllerSetup"));
    // This level has a null score controller, which is the last piece Setup asks for.
    FakeLevel level;
    setup->levelHost = &level;
    setup->Setup();
    EXPECT_TRUE(log.Contains("Can't find ScoreController for ScoreMXControllerSetup"));
    // The catalogue here holds a single trick, so a size above 1 means that the fixture's table
    // was not replaced.
    EXPECT_TRUE(score->TricksScore.size() > 1);  // the previous table stays
}

}  // namespace
}  // namespace mx::scoring_test
