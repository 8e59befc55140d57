// The race series rules race by race for MX, SX and FMX, its opening and the series without a
// division.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "src/content/ITrackSeriesFactory.h"
#include "src/frame/AllServices.h"
#include "src/levels/MenuLevels.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/TrackSeriesFactory.h"
#include "tests/src/levels/LevelsFixture.h"

namespace mx {
namespace {

class TrackLevelInfoTest : public test::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        ASSERT_TRUE(catalogue_->LoadText(test::SmallCatalogue()));
        MenuLevels::Instance();
    }

    // The name differs from the catalogue's sudden-death level "SD_7", so the current level name
    // alone tells which of the two a series is using.
    static GameLevel Regular(LevelDisciplineMode discipline) {
        return GameLevel("t1", "", "REGULAR", 2, static_cast<int>(discipline), 0, 0);
    }
    // The default key serves both the MX and the SX cases, while the FMX test passes "1_7"; both
    // keys lead to a sudden-death level named "SD_7".
    TrackLevelInfo Series(LevelDisciplineMode discipline, const char* key = "0_7") {
        return TrackLevelInfo(PlayMode::Multiplayer, std::string(key), Regular(discipline), false, {});
    }
};

// What the results see after each race: the results record the race, then ask whether to go on.
struct Step {
    bool playerWon;
    bool notLastRace;
    // Asked after the race is recorded but before the series moves on, so it is true for the race
    // that leaves the score tied, not for the sudden-death race itself.
    bool needSuddenDeathLevel;
};

struct SeriesCase {
    const char* name;
    LevelDisciplineMode discipline;
    std::vector<Step> races;
};

TEST_F(TrackLevelInfoTest, TimedSeriesRaceByRace) {
    // Two regular races decide a series at 2:0 or 0:2. At 1:1 the second race reports both that
    // more is to come and that the sudden-death level is needed, and the third race ends the
    // series whoever wins it.
    const SeriesCase cases[] = {
        {"MX 2:0", LevelDisciplineMode::MX, {{true, true, false}, {true, false, false}}},
        {"MX 0:2", LevelDisciplineMode::MX, {{false, true, false}, {false, false, false}}},
        {"MX 1:1 then sudden death",
         LevelDisciplineMode::MX,
         {{true, true, false}, {false, true, true}, {true, false, false}}},
        {"SX 1:1 then sudden death",
         LevelDisciplineMode::SX,
         {{false, true, false}, {true, true, true}, {false, false, false}}},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrackLevelInfo series = Series(c.discipline);
        EXPECT_EQ(series.CurrentRacing(), 1);
        EXPECT_EQ(series.GetRegularRaceCount(), 2);
        for (std::size_t i = 0; i < c.races.size(); ++i) {
            const int race = static_cast<int>(i) + 1;
            SCOPED_TRACE("race " + std::to_string(race));
            EXPECT_EQ(series.CurrentRacing(), race);
            EXPECT_EQ(series.IsSuddenDeath(), race == 3);
            EXPECT_EQ(series.GetReplayIndex(), race - 1);
            EXPECT_EQ(series.GetCurrentLevelName(), race == 3 ? "SD_7" : "REGULAR");
            // Both sides are recorded before the series is asked whether it goes on, because the
            // answer depends on both scores: after race 2, a player at 1 win has finished nothing
            // if the ghost also has 1. A timed race has exactly one winner, so the ghost's result
            // is the opposite of the player's.
            series.SetRaceResult(c.races[i].playerWon);
            series.SetGhostRaceResult(!c.races[i].playerWon);
            EXPECT_EQ(series.NotLastRace(), c.races[i].notLastRace);
            EXPECT_EQ(series.NeedSuddenDeathLevel(), c.races[i].needSuddenDeathLevel);
            // The race number advances only while races remain. After the last one it stays put,
            // so the check behind the loop asks the finished series a second time and must get the
            // same answer.
            if (series.NotLastRace()) series.SetNextRacing();
        }
        EXPECT_FALSE(series.NotLastRace());
    }
}

TEST_F(TrackLevelInfoTest, FmxSeriesTurnByTurn) {
    // Wins are recorded after the second turn of each round; both sides win a tied round.
    struct Round {
        bool player;
        bool ghost;
    };
    struct FmxCase {
        const char* name;
        std::vector<Round> rounds;
        int lastRace;
    };
    // Four turns make the two regular rounds, and a tie after them adds one more round of two
    // turns, hence 4 or 6 as the last race. In "2:2" both sides win both regular rounds, and the
    // ghost takes the deciding one.
    const FmxCase cases[] = {
        {"2:0", {{true, false}, {true, false}}, 4},
        {"1:1", {{true, false}, {false, true}, {true, false}}, 6},
        {"2:2", {{true, true}, {true, true}, {false, true}}, 6},
    };
    // The two turns of a round share a replay index, (race - 1) / 2, so races 5 and 6 both give 2.
    // In the timed disciplines each race has its own.
    const int replayIndex[] = {0, 0, 1, 1, 2, 2};
    for (const FmxCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrackLevelInfo series = Series(LevelDisciplineMode::FMX, "1_7");
        EXPECT_EQ(series.GetRegularRaceCount(), 4);
        for (int race = 1; race <= c.lastRace; ++race) {
            SCOPED_TRACE("race " + std::to_string(race));
            ASSERT_EQ(series.CurrentRacing(), race);
            EXPECT_EQ(series.IsSuddenDeath(), race >= 5);
            EXPECT_EQ(series.GetReplayIndex(), replayIndex[race - 1]);
            EXPECT_EQ(series.GetCurrentLevelName(), race >= 5 ? "SD_7" : "REGULAR");
            // Odd turns record nothing, yet the series has to carry on after them. Even turns
            // close a round: race 4 reads rounds[1].
            if (race % 2 == 0) {
                const Round& round = c.rounds[static_cast<std::size_t>(race / 2 - 1)];
                series.SetRaceResult(round.player);
                series.SetGhostRaceResult(round.ghost);
            }
            // Only the turn that ends the regular rounds on a tie asks for the level; during turns
            // 5 and 6 the series is already in sudden death and no longer needs it.
            EXPECT_EQ(series.NeedSuddenDeathLevel(), race == 4 && c.lastRace == 6);
            EXPECT_EQ(series.NotLastRace(), race != c.lastRace);
            if (series.NotLastRace()) series.SetNextRacing();
        }
    }
}

TEST_F(TrackLevelInfoTest, OpensAtRaceOneWithTheDivisionsSuddenDeathLevel) {
    bool toMenu = false;
    TrackLevelInfo series(PlayMode::Multiplayer, std::string("1_7"), Regular(LevelDisciplineMode::FMX), true,
                          [&] { toMenu = true; });
    EXPECT_EQ(series.CurrentRacing(), 1);
    EXPECT_EQ(series.RacingWins(), 0);
    EXPECT_EQ(series.GhostRacingWins(), 0);
    EXPECT_TRUE(series.IsPractice());
    EXPECT_EQ(series.PlayMode(), PlayMode::Multiplayer);
    EXPECT_EQ(series.Discipline(), LevelDisciplineMode::FMX);
    EXPECT_EQ(series.DivisionIdByDisciplines(), "1_7");
    EXPECT_TRUE(series.HasDivision());
    ASSERT_TRUE(series.SuddenDeathLevel().has_value());
    EXPECT_EQ(series.GetSuddenLevelName(), "SD_7");
    EXPECT_EQ(series.Level().MaxReplayLength, 420);
    // ToMenu hands back the stored callback without running it, so the second pair of parentheses
    // on the next line is what makes the call.
    ASSERT_TRUE(series.ToMenu());
    series.ToMenu()();
    EXPECT_TRUE(toMenu);
}

TEST_F(TrackLevelInfoTest, SeriesWithoutADivisionHasNoSuddenDeathLevel) {
    engine::LogCapture log;
    // Three ways to end up without a sudden-death level: no division key at all, a key the
    // catalogue does not know, which logs a warning, and a known division that has no such level.
    // Only the last still counts as having a division.
    TrackLevelInfo debugLoad(PlayMode::Multiplayer, std::nullopt, Regular(LevelDisciplineMode::MX), false, {});
    TrackLevelInfo unknown(PlayMode::Multiplayer, std::string("0_99"), Regular(LevelDisciplineMode::MX), false, {});
    TrackLevelInfo noSuddenDeath(PlayMode::Multiplayer, std::string("2_8"), Regular(LevelDisciplineMode::SX), false,
                                 {});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "unknown division 0_99"));
    for (TrackLevelInfo* series : {&debugLoad, &unknown, &noSuddenDeath}) {
        EXPECT_FALSE(series->SuddenDeathLevel().has_value());
        EXPECT_EQ(series->GetSuddenLevelName(), "");
        // Each side is recorded only for the race it wins: the player takes race 1 and the ghost
        // race 2, which makes 1:1 and calls for sudden death.
        series->SetRaceResult(true);
        series->SetNextRacing();
        series->SetGhostRaceResult(true);
        EXPECT_TRUE(series->NeedSuddenDeathLevel());
        series->SetNextRacing();
        EXPECT_TRUE(series->IsSuddenDeath());
        // The third race still counts as sudden death, but with no special level to switch to it
        // stays on the regular one.
        EXPECT_EQ(series->GetCurrentLevelName(), "REGULAR");
    }
    EXPECT_FALSE(debugLoad.HasDivision());
    EXPECT_FALSE(unknown.HasDivision());
    EXPECT_TRUE(noSuddenDeath.HasDivision());
}

TEST_F(TrackLevelInfoTest, TestSeries) {
    // This constructor takes nothing but a division name. "DebugDivision" is accepted as a
    // division and brings its own debug level, though no sudden-death one.
    TrackLevelInfo debug(std::string("DebugDivision"));
    EXPECT_EQ(debug.PlayMode(), PlayMode::Multiplayer);
    EXPECT_EQ(debug.DivisionIdByDisciplines(), "DebugDivision");
    EXPECT_EQ(debug.Level(), GameLevel("DebugBundle", "", "DebugLevel", 1, 0, 0, 0));
    EXPECT_TRUE(debug.HasDivision());
    EXPECT_FALSE(debug.SuddenDeathLevel().has_value());

    // With a different name the id is dropped altogether rather than kept as an unknown one, and
    // the series still opens at race 1.
    TrackLevelInfo other(std::string("Other"));
    EXPECT_EQ(other.CurrentRacing(), 1);
    EXPECT_FALSE(other.HasDivision());
    EXPECT_FALSE(other.DivisionIdByDisciplines().has_value());
}

// The factory the scene loader builds its own series with: the same series rules, the division's
// sudden-death level included.
TEST_F(TrackLevelInfoTest, FactoryBuildsTheSeriesForTheLoader) {
    TrackSeriesFactory factory;
    std::shared_ptr<TrackLevelInfo> series =
        factory.CreateSeries(PlayMode::Multiplayer, std::string("1_7"), Regular(LevelDisciplineMode::FMX), false, {});
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->CurrentRacing(), 1);
    EXPECT_EQ(series->GetSuddenLevelName(), "SD_7");
}

}  // namespace
}  // namespace mx
