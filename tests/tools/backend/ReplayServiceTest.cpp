/*
 * Checks how a TestBackend stores posted replays and picks an opponent's runs to answer a replay
 * query. One or more rivals post runs under their own tokens, then a separate player, me, asks and
 * the test looks at whose runs come back and in which slots. Trophies, profile and preferences are
 * posted first where the choice of opponent or the opponent's card depends on them. The encoded
 * replay is a short readable label, so each slot shows which post it came from.
 */
#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::Keys;
using backend_test::Session;
using backend_test::TestBackend;

namespace {

// Builds a replay body whose playerId is always 0. The server takes the owner from the token
// instead, as the four-slot test shows by getting the rival's own id back.
std::string ReplayPost(const std::string& track, const std::string& bike, int division, int mode,
                       const std::string& encoded, int path = 0) {
    nlohmann::ordered_json body;
    body["trackId"] = track;
    body["vehicleId"] = bike;
    body["division"] = division;
    body["mode"] = mode;
    body["encodedReplay"] = encoded;
    body["playerId"] = 0;
    body["pathNum"] = path;
    body["replayDuration"] = 61.25;
    return body.dump();
}

// The usual search: division 2, mode 0 and bike 1975 on T1, with S1 as the sudden track. Posts
// must match these values to be found by it.
const char* kQuery = "/replay?trackId=T1&division=2&mode=0&playerId=0&vehicleId=1975&suddenTrackId=S1";

}  // namespace

TEST(ReplayService, WithNoOtherPlayersRunsThereIsNoOpponentAndOwnRunsAreNeverAnswered) {
    TestBackend b;
    auto me = b.Authorize("me");
    auto none = b.Get(kQuery, me.token);
    EXPECT_EQ(none.status, 404);
    EXPECT_FALSE(none.json["success"]);
    ASSERT_EQ(b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "mine"), me.token).status, 200);
    // The player's own run matches the query in every field, so only its owner can be the reason
    // for the 404.
    EXPECT_EQ(b.Get(kQuery, me.token).status, 404);
}

TEST(ReplayService, AnswersOneOpponentWithFourSlotsAndTheirCard) {
    TestBackend b;
    auto me = b.Authorize("me");
    auto rival = b.Authorize("rival");
    b.Post("/profile", R"({"nickname":"Rival","instagramLink":"rv","country":"DE","city":"Berlin"})", rival.token);
    // A mix of keys to test the filter: a rider style, an applied part and a bought part of bike
    // 1975, a part of another bike, and a plain setting. Only the first two may reach the
    // opponent's card.
    b.Post("/preferences",
           R"({"preferences":[{"key":"rider_3__Style_applied","value":"2"},{"key":"1975_5__Brand_applied","value":"1"},
        {"key":"1975_5_Bought","value":"1"},{"key":"2001_1__Style_applied","value":"4"},{"key":"SenseValue","value":"3"}]})",
           rival.token);
    b.Post("/currency", R"({"trophies":[{"division":1,"mode":0,"result":"win"}]})", rival.token);
    ASSERT_EQ(b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "race-a"), rival.token).status, 200);
    b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "race-b"), rival.token);
    b.Post("/replay", ReplayPost("S1", "1975", 2, 0, "sudden"), rival.token);

    auto r = b.Get(kQuery, me.token);
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(Keys(r.json), (std::vector<std::string>{
                                "trackId", "playerId", "vehicleId", "division", "encodedReplay", "encodedReplay2",
                                "encodedReplay3", "encodedReplay4", "playerFacebook", "playerUserId", "playerNickname",
                                "playerInstagram", "playerCountry", "playerCity", "playerTrophies", "playerRank",
                                "vehicleCustomization", "playerCustomization"}));
    // Ids are answered as strings, while division and trophies stay numbers.
    EXPECT_EQ(r.json["playerId"], std::to_string(rival.user_id));
    EXPECT_EQ(r.json["playerUserId"], std::to_string(rival.user_id));
    EXPECT_EQ(r.json["encodedReplay"], "race-b") << "latest first";
    EXPECT_EQ(r.json["encodedReplay2"], "race-a");
    // The first two slots hold the T1 runs, newest first. S1 has a single run, so it fills both
    // remaining slots.
    EXPECT_EQ(r.json["encodedReplay3"], "sudden");
    EXPECT_EQ(r.json["encodedReplay4"], "sudden");
    EXPECT_EQ(r.json["playerNickname"], "Rival");
    EXPECT_EQ(r.json["playerCountry"], "DE");
    EXPECT_EQ(r.json["playerTrophies"], 10);
    EXPECT_EQ(r.json["division"], 2);
    // AppliedBike is added by the server and was not among the posted preferences. The bought flag
    // and the 2001 part are gone.
    EXPECT_EQ(r.json["vehicleCustomization"],
              (nlohmann::ordered_json{{"1975_5__Brand_applied", "1"}, {"AppliedBike", "1975"}}));
    EXPECT_EQ(r.json["playerCustomization"], (nlohmann::ordered_json{{"rider_3__Style_applied", "2"}}));
}

TEST(ReplayService, SingleRunFillsTheFirstThreeSlotsAndFreestylePathsFillTheLastTwo) {
    TestBackend b;
    auto me = b.Authorize("me");
    auto rival = b.Authorize("rival");
    b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "only"), rival.token);
    auto r = b.Get("/replay?trackId=T1&division=2&mode=0&playerId=0&vehicleId=1975&suddenTrackId=", me.token);
    ASSERT_EQ(r.status, 200);
    // One stored run is repeated in all four slots, so none of them is left without a replay.
    for (const char* key : {"encodedReplay", "encodedReplay2", "encodedReplay3", "encodedReplay4"})
        EXPECT_EQ(r.json[key], "only");

    b.Post("/replay", ReplayPost("F1", "1975", 1, 1, "fmx"), rival.token);
    // Path 1 is posted before path 0, so the order of the last two slots can only come from
    // pathNum and not from the time of posting.
    b.Post("/replay", ReplayPost("FS", "1975", 1, 1, "path-1", 1), rival.token);
    b.Post("/replay", ReplayPost("FS", "1975", 1, 1, "path-0", 0), rival.token);
    auto f = b.Get("/replay?trackId=F1&division=1&mode=1&playerId=0&vehicleId=1975&suddenTrackId=FS", me.token);
    EXPECT_EQ(f.json["encodedReplay3"], "path-0");
    EXPECT_EQ(f.json["encodedReplay4"], "path-1");
}

TEST(ReplayService, PrefersTheAskedBikeThenTheClosestTrophyTotal) {
    TestBackend b;
    auto me = b.Authorize("me");
    // A win is worth 10 trophies, so me has 20, near 10, far 0 and other-bike 20.
    b.Post("/currency",
           R"({"trophies":[{"division":0,"mode":0,"result":"win"},{"division":0,"mode":0,"result":"win"}]})", me.token);
    auto near = b.Authorize("near");
    b.Post("/currency", R"({"trophies":[{"division":0,"mode":0,"result":"win"}]})", near.token);
    auto far = b.Authorize("far");
    auto other_bike = b.Authorize("other-bike");
    b.Post("/currency",
           R"({"trophies":[{"division":0,"mode":0,"result":"win"},{"division":0,"mode":0,"result":"win"}]})",
           other_bike.token);
    b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "near"), near.token);
    b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "far"), far.token);
    b.Post("/replay", ReplayPost("T1", "2001", 2, 0, "other"), other_bike.token);

    // Near is 10 trophies away and far is 20. Other-bike matches the total exactly but rode 2001,
    // so the bike counts before the trophies. Far posted after near, so the newest run does not
    // decide either.
    EXPECT_EQ(b.Get(kQuery, me.token).json["encodedReplay"], "near");
    // Nobody rode 9999, so every bike is considered and other-bike wins with a difference of 0.
    // The answer names the bike really ridden, 2001.
    auto any = b.Get("/replay?trackId=T1&division=2&mode=0&playerId=0&vehicleId=9999&suddenTrackId=S1", me.token);
    EXPECT_EQ(any.json["encodedReplay"], "other") << "no run on the asked bike: any bike, closest trophies";
    EXPECT_EQ(any.json["vehicleId"], "2001");
    // The search relaxes the bike but not the division: there are runs on T1 in division 2, and
    // asking for 3 still finds nothing.
    EXPECT_EQ(b.Get("/replay?trackId=T1&division=3&mode=0&playerId=0&vehicleId=1975", me.token).status, 404);
}

TEST(ReplayService, RejectsBadPostsAndKeepsOnlyTheLatestRuns) {
    backend::BackendOptions options;
    // A small limit lets the 65-character replay below exceed it by exactly one byte.
    options.max_replay_bytes = 64;
    TestBackend b(options);
    auto me = b.Authorize("me");
    auto rival = b.Authorize("rival");
    EXPECT_EQ(b.Post("/replay", ReplayPost("T1", "1975", 2, 0, std::string(65, 'x')), rival.token).status, 400);
    EXPECT_EQ(b.Post("/replay", ReplayPost("T1", "1975", 2, 7, "x"), rival.token).status, 400);
    EXPECT_EQ(b.Post("/replay", ReplayPost("", "1975", 2, 0, "x"), rival.token).status, 400);
    // The division is sent as a string here; it is refused rather than converted to a number.
    EXPECT_EQ(b.Post("/replay", R"({"trackId":"T1","vehicleId":"1","division":"2","mode":0,"encodedReplay":"x"})",
                     rival.token)
                  .status,
              400);
    EXPECT_EQ(b.Get(kQuery, me.token).status, 404) << "refused posts stored nothing";
    for (int i = 0; i < 10; ++i)
        b.Post("/replay", ReplayPost("T1", "1975", 2, 0, "run" + std::to_string(i)), rival.token);
    // Run9 is the newest and takes the first slot, so the second holds run8.
    EXPECT_EQ(b.Get(kQuery, me.token).json["encodedReplay2"], "run8");
}
