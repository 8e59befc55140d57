/*
 * Drives a score controller with synthetic tricks, landings and crashes and checks the points of
 * the jump and of the race. Tricks first gather in the jump's results, where each one's bonus
 * depends on how many are already there; a landing moves them into the race totals and empties the
 * jump, while a crash throws them away. The controller remembers the last trick and tier across
 * landings, so tests that need a clean start make a new one. Hold points depend on frame time, so
 * those tests step the runtime with a small component that reports the hold.
 */
#include "src/race/scoring/ScoreController.h"

#include "engine/core/MonoBehaviour.h"
#include "src/frame/PrefsHelper.h"
#include "tests/src/race_scoring/ScoreFixture.h"

namespace mx::scoring_test {
namespace {

class ScoreControllerTest : public ScoreFixture {};

TEST_F(ScoreControllerTest, BonusFactorGrowsWithTricksOfTheJump) {
    struct Case {
        std::vector<const char*> tricks;
        int jumpScore;
    };
    // The bonus is 1 for the first trick and grows by 0.2 for each one already in the jump: A 100,
    // B 200 x 1.2 = 240, C 50 x 1.4 = 70, together 410.
    const std::vector<Case> cases{{{"A"}, 100}, {{"A", "B"}, 340}, {{"A", "B", "C"}, 410}};
    for (const auto& c : cases) {
        // A new controller for each case; otherwise the A that opens a case could count as a
        // repeat of the one before and bring in penalties.
        score = MakeScore();
        for (const char* t : c.tricks) score->AddCurrentTrick(t);
        EXPECT_EQ(LiveJumpScore(), c.jumpScore) << c.tricks.size();
        Land();
        EXPECT_EQ(score->TotalScore, c.jumpScore) << c.tricks.size();
        EXPECT_EQ(score->TotalCounterRace(), static_cast<int>(c.tricks.size()));
        EXPECT_EQ(score->TotalCounterJump(), 0);  // the jump is emptied on landing
    }
}

// Penalty entries go in before the trick that caused them and raise its bonus like ordinary
// tricks. The second jump is -30 x 1, -20 x 1.2 = -24 and 100 x 1.4 = 140, which gives 86.
TEST_F(ScoreControllerTest, RepeatAcrossJumpsAddsTrickThenTierPenalty) {
    Jump({"A"});
    Land();
    Jump({"A"});
    ASSERT_EQ(score->CompletedTricks().size(), 3u);
    EXPECT_EQ(score->CompletedTricks()[0].FigureName, "A");
    EXPECT_EQ(Entry("RepeatedTrick")->JumpResults.scores, -30);  // bonus 1
    EXPECT_EQ(Entry("RepeatedTier")->JumpResults.scores, -24);   // bonus 1.2
    EXPECT_EQ(Entry("A")->JumpResults.scores, 140);              // bonus 1.4
    Land();
    EXPECT_EQ(score->TotalScore, 100 + 86);
    EXPECT_EQ(Entry("A")->RaceResults.counter, 2);
    // Two landings of A plus the two penalty entries.
    EXPECT_EQ(score->TotalCounterRace(), 4);
}

TEST_F(ScoreControllerTest, NonAnimatedRepeatsNeverGetTierPenalty) {
    for (const char* name : {"Scrub", "Whip", "360", "Frontflip"}) {
        score = MakeScore();
        Jump({name});
        Land();
        Jump({name});
        EXPECT_EQ(JumpCount("RepeatedTrick"), 1) << name;
        EXPECT_EQ(JumpCount("RepeatedTier"), 0) << name;
    }
    // Two animated tricks of one tier in a row, with a scrub between, still share their tier.
    score = MakeScore();
    // The scrub does not replace the remembered tier, so D is still compared with A. The names
    // differ, so there is no trick penalty.
    Jump({"A", "Scrub", "D"});
    EXPECT_EQ(JumpCount("RepeatedTier"), 1);
    EXPECT_EQ(JumpCount("RepeatedTrick"), 0);
}

TEST_F(ScoreControllerTest, FlipFamilyKeepsOnlyTheLastMember) {
    // The double takes the single flip's points and count back out before it is priced, so it gets
    // bonus 1 and the jump is worth 500.
    Jump({"Backflip", "DoubleBackflip"});
    EXPECT_EQ(score->TotalCounterJump(), 1);
    EXPECT_EQ(LiveJumpScore(), 500);
    Jump({"B"});  // bonus counts only what is left: 1.2
    EXPECT_EQ(Entry("B")->JumpResults.scores, 240);
    Land();
    EXPECT_EQ(score->TotalScore, 740);
    EXPECT_EQ(score->TotalDifficultyPointsRace, 5);  // the superseded backflip's points went back out
    // The superseded entry stays in the list with a zero count, so Entry still finds it.
    EXPECT_EQ(Entry("Backflip")->RaceResults.counter, 0);
}

// The wheelie keeps the second backflip from replacing the first, but does not hide the repeat. It
// also counts for the bonus: the penalty comes third at 1.4 and the second backflip fourth, 200 x
// 1.6 = 320.
TEST_F(ScoreControllerTest, WheelieClosesTheFlipSequence) {
    Jump({"Backflip", "Wheelie", "Backflip"});
    EXPECT_EQ(JumpCount("Backflip"), 2);
    EXPECT_EQ(JumpCount("RepeatedTrick"), 1);
    EXPECT_EQ(Entry("RepeatedTrick")->JumpResults.scores, -42);  // third trick: 1.4
    EXPECT_EQ(Entry("Backflip")->JumpResults.scores, 200 + 320);
    Land();  // the wheelie had no hold time, so it scores nothing
    EXPECT_EQ(score->TotalScore, 520 - 42);
    EXPECT_EQ(Entry("Wheelie")->RaceResults.scores, 0);
}

TEST_F(ScoreControllerTest, StraightJumpOnlyAsTheOnlyTrick) {
    Jump({"StraightJump"});
    Land();
    EXPECT_EQ(score->TotalScore, 20);

    score = MakeScore();
    Jump({"StraightJump", "A"});
    Land();
    EXPECT_EQ(score->TotalScore, 120);
    // The straight jump had an entry, but it was taken out when A joined, so the landing counts
    // none.
    EXPECT_EQ(Entry("StraightJump")->RaceResults.counter, 0);

    score = MakeScore();
    Jump({"A", "StraightJump"});
    // In the other order it is refused outright and no entry is made.
    EXPECT_EQ(Entry("StraightJump"), nullptr);
    Land();
    EXPECT_EQ(score->TotalScore, 100);
}

TEST_F(ScoreControllerTest, UnknownAndNullNamesAreIgnored) {
    score->AddCurrentTrick(static_cast<const char*>(nullptr));
    score->AddCurrentTrick("NotInTable");
    score->AddExtensionScoreTrick(static_cast<const char*>(nullptr));
    // A is in the table, but a hold only extends a trick that has already been started.
    score->AddExtensionScoreTrick("A");  // no entry yet
    EXPECT_TRUE(score->CompletedTricks().empty());
    score->CancelTricks(nullptr);
    Land();
    EXPECT_EQ(score->TotalScore, 0);
}

// Holds a trick every frame, as the rider animation reports it.
class Holder : public engine::MonoBehaviour {
public:
    ScoreController* score = nullptr;
    std::string name;
    // Must run inside a runtime step, because the hold is measured by the frame's time. Set score
    // before the first step.
    void Update() override { score->AddExtensionScoreTrick(name); }
};

struct HoldCase {
    float frame;
    const char* trick;
    int frames;
    // Points the hold alone should add, without the trick's starting score.
    int added;
};

class HoldScoreTest : public ScoreFixture, public ::testing::WithParamInterface<HoldCase> {
protected:
    // Takes the place of the base set-up so that the runtime starts with the frame length of the
    // case; the controller is made after that.
    void SetUp() override {
        runtime_frame_ = GetParam().frame;
        StartRuntime(runtime_frame_);
        score = MakeScore();
    }
};

TEST_P(HoldScoreTest, PerFrameRoundingOfTheHoldScore) {
    const HoldCase c = GetParam();
    score->AddCurrentTrick(c.trick);
    const int start = Entry(c.trick)->JumpResults.scores;
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<Holder>();
    holder->score = score;
    holder->name = c.trick;
    for (int i = 0; i < c.frames; ++i) runtime_->Step(c.frame);
    EXPECT_EQ(Entry(c.trick)->JumpResults.scores - start, c.added);
    // The hold time grows even when every frame's points round to 0.
    EXPECT_NEAR(Entry(c.trick)->JumpResults.duration, c.frame * static_cast<float>(c.frames), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Rates, HoldScoreTest,
                         ::testing::Values(HoldCase{1.0f / 60.0f, "A", 30, 0},   // 0.33 per frame
                                           HoldCase{1.0f / 30.0f, "A", 30, 30},  // 0.67 per frame
                                           HoldCase{1.0f / 30.0f, "Small", 30, 0}));

TEST_F(ScoreControllerTest, WheelieScoresOnlyInsideAWheelieBox) {
    Jump({"Wheelie"});
    score->AddExtensionScoreTrick("Wheelie");  // outside: not held
    Land();
    EXPECT_EQ(score->TotalScore, 0);

    score->InsideWheelieBox(true);
    Jump({"Wheelie"});
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<Holder>();
    holder->score = score;
    holder->name = "Wheelie";
    runtime_->Step(1.0f / 60.0f);
    // The holder goes before the landing so that exactly one frame of hold is reported.
    engine::Object::DestroyImmediate(holder);
    Land();
    EXPECT_EQ(score->TotalScore, 30);
    EXPECT_EQ(score->TotalFlowRace, 1);
    EXPECT_EQ(Entry("RepeatedTrick"), nullptr);  // wheelies never add penalty entries
}

TEST_F(ScoreControllerTest, CrashDiscardsTheJumpAndCommitsCrash) {
    Jump({"B"});
    score->Crash();  // total 0 with a negative crash stays 0
    EXPECT_EQ(score->TotalScore, 0);
    EXPECT_EQ(score->TotalFlowRace, 0);
    EXPECT_EQ(Entry("B")->RaceResults.counter, 0);
    EXPECT_EQ(Entry("Crash")->RaceResults.counter, 1);

    // The earlier crash does not affect the new jump's bonus: C scores 50 and A 100 x 1.2 = 120.
    Jump({"C", "A"});
    Land();
    EXPECT_EQ(score->TotalScore, 50 + 120);
    EXPECT_EQ(score->BestScore, 170);
    Jump({"B"});
    score->Crash();
    // B's 200 are lost with the jump and the crash takes 100 from the 170 already landed. The best
    // score does not follow the total down.
    EXPECT_EQ(score->TotalScore, 70);
    EXPECT_EQ(score->BestScore, 170);
    EXPECT_EQ(score->TotalCounterJump(), 0);
}

TEST_F(ScoreControllerTest, LandingAfterACrashCommitsNothingButEndsTheJump) {
    int cancels = 0;
    score->OnCancelTricks.AddListener(engine::Delegate<void()>::Lambda([&] { ++cancels; }));
    Jump({"A"});
    // The flag has to be set before the landing, which then drops A's 100 points and reports a
    // cancel.
    vehicle.crashed = true;
    Land();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(score->TotalScore, 0);
    EXPECT_EQ(score->TotalCounterJump(), 0);
}

TEST_F(ScoreControllerTest, BestScoreKeptUnderTheCoreKey) {
    Jump({"B"});
    Land();
    EXPECT_EQ(PrefsHelper::GetInt("BestScore_CoreMX"), 200);
    // The reset clears the race total, so C ends at 50 and not 250, but leaves the best score and
    // its saved value, which 50 does not beat.
    score->ResetLevel();
    Jump({"C"});
    Land();
    EXPECT_EQ(score->TotalScore, 50);
    EXPECT_EQ(score->BestScore, 200);
    EXPECT_EQ(PrefsHelper::GetInt("BestScore_CoreMX"), 200);
}

class FakeTargets final : public ILevelTargetsPass {
public:
    // Copies the figures during the call, so the test sees what the scoring passed at commit time
    // and not later values.
    std::vector<int> CheckTargets(const TargetFigures& f, std::vector<TargetTrickResults>& done) override {
        figures = f;
        names = done.size();
        // Fixed indices with a gap, to show that the list reaches the listeners unchanged.
        return {0, 2};
    }
    TargetFigures figures;
    std::size_t names = 0;
};

TEST_F(ScoreControllerTest, CommitHandsTheFiguresToTheTargets) {
    FakeTargets targets;
    score->GetLevelTargets = [&] { return static_cast<ILevelTargetsPass*>(&targets); };
    std::vector<int> announced;
    score->OnTargetsComplete.AddListener(
        ScoreController::TargetsCompleteEvent::DelegateType::Lambda([&](const std::vector<int>& v) { announced = v; }));
    Jump({"A"});
    Land();
    Jump({"A", "B"});
    Land();
    // B comes fourth and gets bonus 1.6, 200 x 1.6 = 320, so the jump is worth 406.
    EXPECT_EQ(targets.figures.jumpTrickCount, 4);  // RepeatedTrick, RepeatedTier, A, B
    EXPECT_EQ(targets.figures.jumpScore, -30 - 24 + 140 + 320);
    EXPECT_EQ(targets.figures.raceTrickCount, 5);
    // Equal to the final total, so the jump was added before the targets were asked.
    EXPECT_EQ(targets.figures.totalScore, score->TotalScore);
    // Distinct entries of the race: A was landed twice but has one entry, hence 4 here against a
    // race count of 5.
    EXPECT_EQ(targets.names, 4u);
    EXPECT_EQ(announced, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace mx::scoring_test
