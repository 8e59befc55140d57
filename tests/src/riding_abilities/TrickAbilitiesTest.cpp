// Flip counting from the bike's pitch and the straight jump from the air time, frame by frame on a
// vehicle whose physics stands still: the test turns the bike and says which wheels touch.
#include <string>
#include <vector>

#include "AbilitiesTestSupport.h"

using namespace engine;
using namespace mx;

namespace {

class TrickRules : public abilitytest::AbilitiesTest {
protected:
    void SetUp() override {
        AbilitiesTest::SetUp();
        Physics::set_autoSimulation(false);
        core = Spawn({0.0f, 5.0f, 0.0f});
        ASSERT_NE(core, nullptr);
        core->AI = true;
        SetGround(false, false);
    }
    void SetGround(bool rear, bool front) {
        core->_ground->RearWheel()->IsGrounded = rear;
        core->_ground->FrontWheel()->IsGrounded = front;
        Steps(1);
    }
    // Pitch of the bike in degrees, nose up positive.
    void SetPitch(float degrees) { core->transform()->set_rotation(QuaternionMath::Euler(0.0f, 0.0f, degrees)); }
    // Turns the bike from its pitch by `degrees` (negative: nose down, a forward rotation), one frame per 10.
    void Turn(float degrees) {
        const int frames = static_cast<int>(std::abs(degrees) / 10.0f + 0.5f);
        const float step = degrees / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            pitch_ += step;
            SetPitch(pitch_);
            Steps(1);
        }
    }
    CoreMX* core = nullptr;
    float pitch_ = 0.0f;
};

std::vector<std::string> FirstNames(const std::vector<std::string>& all, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(all[static_cast<std::size_t>(std::min(i, 4))]);
    return out;
}

const std::vector<std::string> kForward = {"Frontflip", "DoubleFrontflip", "TripleFrontflip", "QuadrupleFrontflip",
                                           "PentaFrontflip"};
const std::vector<std::string> kBackward = {"Backflip", "DoubleBackflip", "TripleBackflip", "QuadrupleBackflip",
                                            "PentaBackflip"};

class FlipCounts : public TrickRules, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(FlipCounts, TheNthForwardFlipOfOneAirTimeGetsTheNthName) {
    const int n = GetParam();
    Turn(-360.0f * static_cast<float>(n));
    EXPECT_EQ(trickLog.started, FirstNames(kForward, n));
}

TEST_P(FlipCounts, TheNthBackflipOfOneAirTimeGetsTheNthName) {
    const int n = GetParam();
    Turn(360.0f * static_cast<float>(n));
    EXPECT_EQ(trickLog.started, FirstNames(kBackward, n));
}

INSTANTIATE_TEST_SUITE_P(Riding, FlipCounts, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(TrickRules, AFlipCountsOncePastUpsideDown) {
    Turn(-180.0f);
    EXPECT_TRUE(trickLog.started.empty());
    Turn(-20.0f);  // 200 degrees nose down
    EXPECT_EQ(trickLog.started, std::vector<std::string>{"Frontflip"});
    Turn(-140.0f);  // on round to level: nothing more
    EXPECT_EQ(trickLog.started.size(), 1u);
}

TEST_F(TrickRules, AHalfTurnThatFallsBackCountsNothing) {
    Turn(-170.0f);
    Turn(170.0f);
    Turn(170.0f);
    Turn(-170.0f);
    EXPECT_TRUE(trickLog.started.empty());
}

TEST_F(TrickRules, TheCountRestartsWithEachAirTime) {
    Turn(-360.0f);
    SetGround(true, true);
    SetGround(false, false);
    Turn(-360.0f);
    SetGround(true, false);  // landing on one wheel also ends the air time
    SetGround(false, false);
    Turn(360.0f);
    EXPECT_EQ(trickLog.started, (std::vector<std::string>{"Frontflip", "Frontflip", "Backflip"}));
}

TEST_F(TrickRules, ACrashForgetsTheFlipsOfTheAirTime) {
    Turn(-360.0f);
    core->_crash->isCrash = true;
    Steps(1);
    core->_crash->isCrash = false;
    Turn(-360.0f);
    EXPECT_EQ(trickLog.started, (std::vector<std::string>{"Frontflip", "Frontflip"}));
}

// ---------------------------------------------------------------------------------------------
// Straight jumps (the fixture's vehicle took off at its first step)

namespace {

class StraightJumps : public TrickRules {
protected:
    void Jump(float airSeconds) {
        SetGround(false, false);
        Steps(static_cast<int>(airSeconds / abilitytest::kDt + 0.5f) - 1);
        SetGround(true, true);
    }
    int Jumps() const { return trickLog.Count("StraightJump"); }
    // A long first drop: it spends the mute (and is itself a straight jump, forgotten here).
    void SpendMute() {
        Steps(60);
        SetGround(true, true);
        EXPECT_EQ(Jumps(), 1);
        trickLog.started.clear();
    }
};

}  // namespace

TEST_F(StraightJumps, TheSpawnDropMutesTheFirstSecondOfAir) {
    Steps(39);  // 0.8 s in the air since the spawn
    SetGround(true, true);
    EXPECT_EQ(Jumps(), 0);
    Steps(10);
    Jump(0.6f);
    EXPECT_EQ(Jumps(), 1);
}

TEST_F(StraightJumps, AShortJumpIsNoStraightJump) {
    SpendMute();
    Jump(0.4f);
    EXPECT_EQ(Jumps(), 0);
    Jump(0.56f);
    EXPECT_EQ(Jumps(), 1);
}

TEST_F(StraightJumps, LandingOnOneWheelCountsWhenTheSecondComesDown) {
    SpendMute();
    SetGround(false, false);
    Steps(14);
    SetGround(true, false);  // 0.3 s of air, then 0.3 s on the rear wheel
    Steps(14);
    EXPECT_EQ(Jumps(), 0);
    SetGround(true, true);
    EXPECT_EQ(Jumps(), 1);
}

TEST_F(StraightJumps, ACrashInTheAirCancelsTheJumpAndRestoresTheMute) {
    SpendMute();
    SetGround(false, false);
    Steps(20);
    core->_crash->isCrash = true;
    Steps(1);
    core->_crash->isCrash = false;
    Steps(10);
    SetGround(true, true);
    EXPECT_EQ(Jumps(), 0);
    Jump(0.6f);  // the mute is back at a whole second
    EXPECT_EQ(Jumps(), 0);
    Jump(0.6f);
    EXPECT_EQ(Jumps(), 1);
}
