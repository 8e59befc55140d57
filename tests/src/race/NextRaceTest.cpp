// The MX scenario's step to the next race of a series: straight on after race 1, and after race 2 with one
// win each only once the sudden-death track has been built.
#include <functional>

#include "src/race/ISuddenDeathTrack.h"
#include "tests/src/race/RaceFixture.h"

namespace mx::test {
namespace {

// A builder that finishes only when the test says so.
class HeldBuild final : public ISuddenDeathTrack {
public:
    void BuildSuddenDeath(std::function<void()> done) override {
        ++builds;
        pending = std::move(done);
    }
    std::function<void()> pending;
    int builds = 0;
};

class NextRaceTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        ISuddenDeathTrack::set_Current(&builder);
        BuildStart();
        level.restarted.Add([this] { ++restarts; });
    }
    void TearDown() override {
        ISuddenDeathTrack::set_Current(nullptr);
        RaceFixture::TearDown();
    }
    static int Race() { return Loader::Instance()->LoadingTrackLevel()->CurrentRacing(); }

    HeldBuild builder;
    int restarts = 0;
};

TEST_F(NextRaceTest, TheSecondRaceFollowsAtOnce) {
    Series(1, 1, 0);
    scenario->NextRace();
    EXPECT_EQ(builder.builds, 0);
    EXPECT_EQ(Race(), 2);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(scenario->CheckSkipIntro()) << "the second race skips the intro";
}

TEST_F(NextRaceTest, ASuddenDeathWaitsForItsTrack) {
    Series(2, 1, 1);
    scenario->NextRace();
    EXPECT_EQ(builder.builds, 1);
    EXPECT_EQ(Race(), 2) << "nothing moves on while the track is built";
    EXPECT_EQ(restarts, 0);
    Frames(10);
    EXPECT_EQ(restarts, 0);
    builder.pending();
    EXPECT_EQ(Race(), 3);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(scenario->CheckSkipIntro()) << "a sudden death shows the intro";
    EXPECT_EQ(start->CurrentInitialRaceState(), InitialRaceState::CinematicIntro);
}

}  // namespace
}  // namespace mx::test
