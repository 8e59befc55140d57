/*
 * Runs the leaderboard and weekly ranking endpoints of a TestBackend through requests, then checks
 * the JSON they answer. Each test builds its own backend, authorizes named riders, posts runs,
 * trophies or ratings with their tokens, and reads a board back, so no data passes between tests.
 * The token decides whose position a board reports, which is why the same query is sent for
 * different riders. Tests that depend on the calendar replace the server clock with a local
 * variable and move it between requests.
 */
#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::Keys;
using backend_test::Session;
using backend_test::TestBackend;

namespace {

// Builds the body for one posted run. Both score and time are always sent, whichever of them the
// track type ranks by, so a test can set one against the other.
std::string RunBody(int track_type, const std::string& track, int division, int score, double time) {
    nlohmann::ordered_json body;
    body["trackType"] = track_type;
    body["trackId"] = track;
    body["division"] = division;
    body["score"] = score;
    body["time"] = time;
    return body.dump();
}

// Authorizes a player and fills in the profile before handing back the session. The boards answer
// with the nickname, Instagram name and country stored here, and the country also decides which
// country board the rider appears on.
Session Rider(TestBackend& b, const std::string& name, const std::string& country = "US") {
    auto s = b.Authorize(name);
    b.Post(
        "/profile",
        nlohmann::ordered_json{{"nickname", name}, {"instagramLink", "@" + name}, {"country", country}, {"city", "X"}},
        s.token);
    return s;
}

}  // namespace

TEST(Leaderboard, TimedBoardsRankEachPlayersBestRunByTime) {
    TestBackend b;
    auto a = Rider(b, "ann"), c = Rider(b, "cat"), d = Rider(b, "dan");
    ASSERT_EQ(b.Post("/leaderboard", RunBody(0, "T1", 2, 900, 61.5), a.token).status, 200);
    // Ann now has two runs, 900 points in 61.5 and 100 points in 59.0. Cat's 60.0 lies between the
    // two times, so ann leads only if her faster run is the one that counts.
    b.Post("/leaderboard", RunBody(0, "T1", 2, 100, 59.0), a.token);  // better time wins over score
    b.Post("/leaderboard", RunBody(0, "T1", 2, 800, 60.0), c.token);
    // Dan's two 10.0 runs would beat everyone if the board mixed divisions or tracks, so a missing
    // filter shows up as a wrong leader and a wrong row count.
    b.Post("/leaderboard", RunBody(0, "T1", 3, 800, 10.0), d.token);  // another division
    b.Post("/leaderboard", RunBody(0, "T2", 2, 800, 10.0), d.token);  // another track

    auto board = b.Get("/leaderboard?trackId=T1&division=2&timeRange=0&boardType=0&trackType=0", c.token);
    ASSERT_EQ(board.status, 200);
    EXPECT_EQ(Keys(board.json), (std::vector<std::string>{"position", "board", "boardSequenceType"}));
    // The top-level position belongs to the player who asks: cat's 60.0 is second to ann's 59.0.
    EXPECT_EQ(board.json["position"], 2);
    EXPECT_EQ(board.json["boardSequenceType"], 0);
    ASSERT_EQ(board.json["board"].size(), 2u);
    const auto& top = board.json["board"][0];
    // The vectors compare element by element, so the order of the keys is checked as well as their
    // names.
    EXPECT_EQ(Keys(top),
              (std::vector<std::string>{"trackType", "trackId", "division", "score", "time", "dt", "playerNickname",
                                        "playerInstagram", "position", "trophies", "country", "city"}));
    EXPECT_EQ(top["playerNickname"], "ann");
    EXPECT_DOUBLE_EQ(top["time"].get<double>(), 59.0);
    EXPECT_EQ(top["position"], 1);
    EXPECT_EQ(top["playerInstagram"], "@ann");

    // Dan has runs, but none on this track and division, so the position is null rather than zero
    // or a place after the last row.
    auto missing = b.Get("/leaderboard?trackId=T1&division=2&timeRange=0&boardType=0&trackType=0", d.token);
    EXPECT_TRUE(missing.json["position"].is_null());
}

TEST(Leaderboard, FreestyleBoardsRankByScoreAndCountryBoardsFilter) {
    TestBackend b;
    auto a = Rider(b, "ann", "US"), c = Rider(b, "cat", "FR");
    b.Post("/leaderboard", RunBody(1, "F1", 1, 5000, 80.0), a.token);
    // Cat is slower (95.0 against 80.0) but scores more, so ranking by time would put ann first
    // and fail the test.
    b.Post("/leaderboard", RunBody(1, "F1", 1, 7000, 95.0), c.token);
    auto world = b.Get("/leaderboard?trackId=F1&division=1&timeRange=0&boardType=0&trackType=1", a.token);
    ASSERT_EQ(world.json["board"].size(), 2u);
    EXPECT_EQ(world.json["board"][0]["playerNickname"], "cat");
    // With boardType 1 the asker's own country selects the rows. Ann is second in the world but
    // first here, so her position is counted after the filter.
    auto country = b.Get("/leaderboard?trackId=F1&division=1&timeRange=0&boardType=1&trackType=1", a.token);
    ASSERT_EQ(country.json["board"].size(), 1u);
    EXPECT_EQ(country.json["board"][0]["playerNickname"], "ann");
    EXPECT_EQ(country.json["position"], 1);
}

TEST(Leaderboard, DailyBoardsHoldOnlyTodaysRuns) {
    std::int64_t now = 1'700'000'000'000;
    TestBackend b;
    // The lambda captures now by reference, so changing the variable moves the server's time. It
    // is declared before the backend and therefore outlives it.
    b.server().SetClock([&now] { return now; });
    auto a = Rider(b, "ann"), c = Rider(b, "cat");
    b.Post("/leaderboard", RunBody(0, "T1", 1, 1, 30.0), a.token);
    // Two full days guarantee a different calendar day whatever the starting hour. Ann's 30.0
    // still counts on the all-time board, but the daily one keeps only cat's slower 40.0.
    now += 2LL * 24 * 3600 * 1000;
    b.Post("/leaderboard", RunBody(0, "T1", 1, 1, 40.0), c.token);
    EXPECT_EQ(
        b.Get("/leaderboard?trackId=T1&division=1&timeRange=0&boardType=0&trackType=0", a.token).json["board"].size(),
        2u);
    auto daily = b.Get("/leaderboard?trackId=T1&division=1&timeRange=1&boardType=0&trackType=0", a.token);
    ASSERT_EQ(daily.json["board"].size(), 1u);
    EXPECT_EQ(daily.json["board"][0]["playerNickname"], "cat");
    EXPECT_TRUE(daily.json["position"].is_null());
}

TEST(Leaderboard, APlayerFarDownGetsTheTopTenThenTheRowsAroundThem) {
    TestBackend b;
    Session last;
    for (int i = 0; i < 60; ++i) {
        last = Rider(b, "r" + std::to_string(i));
        // Times run from 10.0 for r0 to 69.0 for r59, so each rider's place is the loop index plus
        // one, and last ends up holding the slowest rider's session.
        b.Post("/leaderboard", RunBody(0, "T1", 1, 0, 10.0 + i), last.token);
    }
    auto board = b.Get("/leaderboard?trackId=T1&division=1&timeRange=0&boardType=0&trackType=0", last.token);
    EXPECT_EQ(board.json["boardSequenceType"], 1);
    EXPECT_EQ(board.json["position"], 60);
    const auto& rows = board.json["board"];
    ASSERT_EQ(rows.size(), 16u);  // 10 top rows, 5 above the player and the player (nobody below)
    EXPECT_EQ(rows[9]["position"], 10);
    // After the top ten, positions are offsets from the asking player: row 10 is -5 (place 55) and
    // row 15 is 0 (place 60). Sequence type 1 marks this split layout.
    EXPECT_EQ(rows[10]["position"], -5);
    EXPECT_EQ(rows[15]["position"], 0);
    EXPECT_EQ(rows[15]["playerNickname"], "r59");

    auto top = b.Get("/leaderboard?trackId=T1&division=1&timeRange=0&boardType=0&trackType=0", b.Authorize("r0").token);
    EXPECT_EQ(top.json["boardSequenceType"], 0);
    // A leader gets one unbroken list, cut at 50 of the 60 riders.
    EXPECT_EQ(top.json["board"].size(), 50u);
}

TEST(Leaderboard, TrophyBoardWorksWithoutAuthorization) {
    TestBackend b;
    auto a = Rider(b, "ann"), c = Rider(b, "cat");
    b.Post("/currency", R"({"trophies":[{"division":0,"mode":0,"result":"win"}]})", c.token);
    auto open = b.Get("/leaderboard/trophies?boardType=0");
    ASSERT_EQ(open.status, 200);
    // Without a token there is no player to place, so position is null while the rows are still
    // answered.
    EXPECT_TRUE(open.json["position"].is_null());
    EXPECT_EQ(open.json["board"][0]["playerNickname"], "cat");
    EXPECT_EQ(open.json["board"][0]["trophies"], 10);
    auto mine = b.Get("/leaderboard/trophies?boardType=0", a.token);
    // Ann has won nothing and still ranks second, so players without trophies are placed too.
    EXPECT_EQ(mine.json["position"], 2);
}

TEST(Leaderboard, BadQueriesAnswer400) {
    TestBackend b;
    auto s = b.Authorize("d");
    // In turn: no track, a division that is not a number, a board type out of range, a negative
    // track type, and a division too large for 64 bits.
    for (const char* q : {"?division=1", "?trackId=T&division=x", "?trackId=T&division=1&boardType=9",
                          "?trackId=T&division=1&trackType=-1", "?trackId=T&division=99999999999999999999"}) {
        SCOPED_TRACE(q);
        EXPECT_EQ(b.Get(std::string("/leaderboard") + q, s.token).status, 400);
    }
    EXPECT_EQ(
        b.Post("/leaderboard", R"({"trackType":0,"trackId":"T","division":1,"score":1,"time":"fast"})", s.token).status,
        400);
}

TEST(WeeklyRanking, GroupsRankByWeeklyRatingAndSettleWithPromotionAndSalary) {
    // Wednesday of a league week.
    std::int64_t now = 1'700'000'000'000;
    TestBackend b;
    b.server().SetClock([&now] { return now; });
    std::vector<Session> riders;
    for (int i = 0; i < 4; ++i) {
        riders.push_back(Rider(b, "p" + std::to_string(i)));
        // Ratings are 10, 20, 30 and 40, so p3 leads the group and p0, who asks first, is fourth.
        b.Post("/stats", nlohmann::ordered_json{{"playerId", 0}, {"rating", 10 * (i + 1)}}.dump(), riders.back().token);
    }
    auto rank = b.Get("/ranking?withPrevious=1", riders[0].token);
    ASSERT_EQ(rank.status, 200);
    EXPECT_EQ(Keys(rank.json), (std::vector<std::string>{"success", "currentLeague", "previousLeague",
                                                         "currentPosition", "previousPosition", "currentBoard",
                                                         "previousBoard", "payouts", "endsIn", "week", "groupId"}));
    EXPECT_EQ(rank.json["currentLeague"], 0);
    EXPECT_EQ(rank.json["currentPosition"], 4);
    ASSERT_EQ(rank.json["currentBoard"].size(), 4u);
    EXPECT_EQ(Keys(rank.json["currentBoard"][0]),
              (std::vector<std::string>{"position", "rating", "playerNickname", "promoted", "country", "instagram"}));
    EXPECT_EQ(rank.json["currentBoard"][0]["playerNickname"], "p3");
    EXPECT_TRUE(rank.json["previousBoard"].empty());
    const std::int64_t ends_in = rank.json["endsIn"];
    EXPECT_GT(ends_in, 0);
    EXPECT_LE(ends_in, 7LL * 24 * 3600 * 1000);
    // Read before the clock moves, so that the salary can be measured as a difference from this
    // balance.
    const std::int64_t coins_before = b.Get("/currency", riders[3].token).json["currency"]["coins"];

    // One second past the reported end is enough to cross into the following week, which also
    // checks that endsIn is accurate.
    now += ends_in + 1000;  // into the next week
    auto next = b.Get("/ranking?withPrevious=1", riders[3].token);
    EXPECT_EQ(next.json["week"], rank.json["week"].get<std::int64_t>() + 1);
    EXPECT_EQ(next.json["previousLeague"], 0);
    EXPECT_EQ(next.json["currentLeague"], 1) << "the best of the group moves up";
    EXPECT_EQ(next.json["previousPosition"], 1);
    ASSERT_EQ(next.json["previousBoard"].size(), 4u);
    EXPECT_EQ(next.json["previousBoard"][0]["promoted"], 1);
    ASSERT_EQ(next.json["payouts"].size(), 1u);
    EXPECT_EQ(next.json["payouts"][0]["coins"], 50);
    EXPECT_EQ(next.json["payouts"][0]["week"], rank.json["week"]) << "names the week it pays for";
    EXPECT_EQ(b.Get("/currency", riders[3].token).json["currency"]["coins"], coins_before + 50)
        << "credited by the service";
    // Asking again in the same week must not settle the old one twice, so the balance stays at 50
    // above the start.
    b.Get("/ranking?withPrevious=1", riders[3].token);
    EXPECT_EQ(b.Get("/currency", riders[3].token).json["currency"]["coins"], coins_before + 50) << "paid once";
    // P0 finished last of four in league 0, the lowest, and so stays there.
    EXPECT_EQ(b.Get("/ranking?withPrevious=1", riders[0].token).json["currentLeague"], 0)
        << "no demotion below the first league";
}
