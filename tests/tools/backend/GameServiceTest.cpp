/*
 * Exercises the player routes over HTTP: who may call them, what they store, and the exact shape
 * and key order of their replies. Nearly every test starts a fresh backend, signs a device in and
 * uses the returned token, so balances and totals begin from a new account and build up through
 * the test. A recurring rule is that a client may send a change again after losing the reply, and
 * a change with an id must then count once.
 */
#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::Keys;
using backend_test::TestBackend;

TEST(GameService, EveryPlayerRouteNeedsAValidBearerToken) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    struct Case {
        const char* method;
        const char* target;
        const char* body;
    };
    // The bodies are ones the routes accept, so a 401 can only come from the token and the last
    // send can reach the handler. All rows share one backend, and the accepted posts do change the
    // player's data.
    const Case cases[] = {
        {"GET", "/profile", ""},
        {"POST", "/profile", R"({"nickname":"n","instagramLink":"","country":"US","city":null})"},
        {"GET", "/preferences", ""},
        {"POST", "/preferences", R"({"preferences":[]})"},
        {"POST", "/preferences/remove", R"({"keys":[]})"},
        {"GET", "/currency", ""},
        {"POST", "/currency", R"({"coins":1})"},
        {"POST", "/transactions/currency", R"({"coins":null})"},
        {"GET", "/currency/flush", ""},
        {"POST", "/currency/flush", R"({"fuel":0})"},
        {"GET", "/stats", ""},
        {"POST", "/stats", R"({"playerId":0,"gamesPlayed":1})"},
        {"GET", "/leaderboard?trackId=t&division=1&timeRange=0&boardType=0&trackType=0", ""},
        {"POST", "/leaderboard", R"({"trackType":0,"trackId":"t","division":1,"score":1,"time":1.5})"},
        {"GET", "/ranking?withPrevious=1", ""},
        {"GET", "/replay?trackId=t&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=s", ""},
        {"POST", "/replay",
         R"({"trackId":"t","vehicleId":"1","division":1,"mode":0,"encodedReplay":"x","playerId":0,"pathNum":0,"replayDuration":1.0})"},
        {"GET", "/news", ""},
        {"POST", "/metrics", R"({"eventType":"e","assignType":"inc","value":1})"},
        {"POST", "/email", R"({"email":"a@b.c","type":"apple"})"},
        {"POST", "/push_id", R"({"notification_id":"n"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        // Each route is tried with no header, an unknown token, an empty token, the right token
        // without its scheme, and finally the right token in full.
        EXPECT_EQ(b.Send(c.method, c.target, c.body, {}).status, 401);
        EXPECT_EQ(b.Send(c.method, c.target, c.body, {{"Authorization", "Bearer not-a-token"}}).status, 401);
        EXPECT_EQ(b.Send(c.method, c.target, c.body, {{"Authorization", "Bearer "}}).status, 401);
        EXPECT_EQ(b.Send(c.method, c.target, c.body, {{"Authorization", s.token}}).status, 401) << "no Bearer scheme";
        const int ok = b.Send(c.method, c.target, c.body, {{"Authorization", "Bearer " + s.token}}).status;
        EXPECT_TRUE(ok == 200 || ok == 404) << ok;  // 404: no opponent yet
    }
    // These routes answer without a token. On the trophies board the token is optional, but one
    // that is sent is still checked, so "bogus" gets 401 and is not treated as a guest.
    EXPECT_EQ(b.Get("/config").status, 200);
    EXPECT_EQ(b.Get("/status").status, 200);
    EXPECT_EQ(b.Get("/leaderboard/trophies?boardType=0").status, 200);
    EXPECT_EQ(b.Get("/leaderboard/trophies?boardType=0", "bogus").status, 401) << "a sent token must be valid";
}

TEST(GameService, EachPlayerSeesOnlyTheirOwnData) {
    TestBackend b;
    auto alice = b.Authorize("alice");
    auto bob = b.Authorize("bob");
    // Alice fills each of the stores that Bob reads afterwards, so a value that was not kept per
    // player would show up in his replies.
    ASSERT_EQ(b.Post("/preferences", R"({"preferences":[{"key":"AppliedBike","value":"1975"}]})", alice.token).status,
              200);
    ASSERT_EQ(b.Post("/currency",
                     R"({"coins":300,"gems":7,"energy":0,"fuel":0,"energyCapacity":0,"fuelCapacity":0,"trophies":[]})",
                     alice.token)
                  .status,
              200);
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"gamesWon":4})", alice.token).status, 200);
    ASSERT_EQ(b.Post("/currency/flush", R"({"fuel":1700000000000})", alice.token).status, 200);
    ASSERT_EQ(
        b.Post("/profile", R"({"nickname":"Alice","instagramLink":"","country":"US","city":null})", alice.token).status,
        200);

    auto profile = b.Get("/profile", bob.token);
    EXPECT_TRUE(profile.json["profile"]["preferences"].empty());
    EXPECT_EQ(profile.json["profile"]["currency"]["coins"], 0);
    EXPECT_NE(profile.json["profile"]["players"][0]["nickname"], "Alice");
    EXPECT_EQ(b.Get("/stats", bob.token).json["stats"]["games_won"], 0);
    EXPECT_TRUE(b.Get("/currency/flush", bob.token).json["fuel"].is_null());
    // A player id in the body names nobody: the token decides.
    ASSERT_EQ(
        b.Post("/stats", R"({"playerId":)" + std::to_string(alice.user_id) + R"(,"gamesWon":100})", bob.token).status,
        200);
    EXPECT_EQ(b.Get("/stats", alice.token).json["stats"]["games_won"], 4);
}

TEST(GameService, ProfileIsNewUntilTheFirstCurrencyUploadAndCarriesTheRecordShape) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    auto first = b.Get("/profile", s.token);
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.json["isNew"]);
    // Keys is compared with a vector, so the order of the fields counts as well as their names.
    // Reordering a reply breaks these checks.
    EXPECT_EQ(Keys(first.json), (std::vector<std::string>{"success", "isNew", "profile"}));
    EXPECT_EQ(Keys(first.json["profile"]),
              (std::vector<std::string>{"id", "userId", "preferences", "players", "currency"}));
    EXPECT_EQ(Keys(first.json["profile"]["players"][0]),
              (std::vector<std::string>{"trophiesTotal", "id", "nickname", "country", "city", "trophies"}));
    EXPECT_EQ(Keys(first.json["profile"]["currency"]),
              (std::vector<std::string>{"id", "coins", "gems", "fuel", "energy"}));
    EXPECT_TRUE(b.Get("/profile", s.token).json["isNew"]) << "reading alone does not settle a new profile";

    ASSERT_EQ(b.Post("/profile", R"({"nickname":"Ghost","instagramLink":"@ghost","country":"FR","city":null})", s.token)
                  .status,
              200);
    ASSERT_EQ(b.Post("/currency",
                     R"({"coins":50,"gems":0,"energy":3,"fuel":4,"energyCapacity":10,"fuelCapacity":12,"trophies":[]})",
                     s.token)
                  .status,
              200);
    auto later = b.Get("/profile", s.token);
    EXPECT_FALSE(later.json["isNew"]);
    const auto& player = later.json["profile"]["players"][0];
    EXPECT_EQ(player["nickname"], "Ghost");
    EXPECT_EQ(player["country"], "FR");
    EXPECT_TRUE(player["city"].is_null());
    // The link is not among the player's fields in the profile reply, so it is read back through
    // the sign-in reply.
    EXPECT_EQ(b.AuthBody("device-1", "1234567").json["user"]["instagramLink"], "@ghost");
}

TEST(GameService, PreferencesUpsertInFirstSeenOrderAndCanBeRemoved) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    ASSERT_EQ(
        b.Post("/preferences",
               R"({"preferences":[{"key":"b","value":"1"},{"key":"a","value":"2"},{"key":"n","value":null}]})", s.token)
            .status,
        200);
    // Updating "b" replaces its value in place, so it stays at index 0 ahead of "a". The empty
    // list that follows is accepted and changes nothing.
    ASSERT_EQ(b.Post("/preferences", R"({"preferences":[{"key":"b","value":"3"}]})", s.token).status, 200);
    ASSERT_EQ(b.Post("/preferences", R"({"preferences":[]})", s.token).status, 200);
    auto prefs = b.Get("/preferences", s.token).json["preferences"];
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0]["key"], "b");
    EXPECT_EQ(prefs[0]["value"], "3");
    EXPECT_EQ(prefs[1]["key"], "a");
    // A null value is stored as null; the key is still listed, which differs from removing it.
    EXPECT_TRUE(prefs[2]["value"].is_null());
    EXPECT_EQ(Keys(prefs[0]), (std::vector<std::string>{"key", "value"}));
    EXPECT_EQ(b.Get("/profile", s.token).json["profile"]["preferences"], prefs);

    auto removed = b.Post("/preferences/remove", R"({"keys":["a","missing"]})", s.token);
    // Only keys that existed are counted: "a" is removed, "missing" is passed over without an
    // error, and two entries remain.
    EXPECT_EQ(removed.json["removed"], 1);
    EXPECT_EQ(b.Get("/preferences", s.token).json["preferences"].size(), 2u);
}

TEST(GameService, CurrencyUploadsAddChangesSetCapacitiesAndLetTheServiceDecideTrophies) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    auto r = b.Post(
        "/currency",
        R"({"coins":100,"gems":5,"energy":10,"fuel":8,"energyCapacity":20,"fuelCapacity":15,"trophies":[]})", s.token);
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(Keys(r.json), (std::vector<std::string>{"success", "currency", "trophiesTotal", "trophies"}));
    EXPECT_EQ(Keys(r.json["currency"]),
              (std::vector<std::string>{"id", "coins", "gems", "energy", "fuel", "energyCapacity", "fuelCapacity"}));

    // Amounts are changes, not new balances: 100 - 30 leaves 70 coins, and 8 - 20 would be -12
    // fuel, which stops at 0. Capacities are values to set, with 0 meaning no change.
    r = b.Post("/currency",
               R"({"coins":-30,"gems":0,"energy":0,"fuel":-20,"energyCapacity":0,"fuelCapacity":0,"trophies":[
        {"division":0,"mode":0,"result":"win"},{"division":0,"mode":0,"result":"win"},
        {"division":2,"mode":2,"result":"lose"},{"division":1,"mode":1,"result":"win"}]})",
               s.token);
    ASSERT_EQ(r.status, 200);
    const auto& c = r.json["currency"];
    EXPECT_EQ(c["coins"], 70);
    EXPECT_EQ(c["fuel"], 0) << "a balance never goes below zero";
    EXPECT_EQ(c["energyCapacity"], 20) << "0 leaves a capacity unchanged";
    EXPECT_EQ(c["fuelCapacity"], 15);
    // Without a catalogue a win is worth 10 trophies here: two wins in division 0 give 20, one in
    // division 1 gives 10, and the loss in division 2 takes nothing from 0.
    EXPECT_EQ(r.json["trophiesTotal"], 30);
    // Every division of every discipline comes back: the client replaces its whole set from it.
    ASSERT_EQ(r.json["trophies"].size(), 3u);
    EXPECT_EQ(r.json["trophies"][0], (nlohmann::ordered_json{{"division", 0}, {"mode", 0}, {"trophies", 20}}));
    // Division 2 was sent before division 1 but comes back last, so the list does not follow the
    // order of the results. A division standing at 0 is still listed.
    EXPECT_EQ(r.json["trophies"][2], (nlohmann::ordered_json{{"division", 2}, {"mode", 2}, {"trophies", 0}}));

    auto get = b.Get("/currency", s.token);
    EXPECT_EQ(Keys(get.json), (std::vector<std::string>{"success", "currency", "trophiesTotal", "trophies"}));
    // The upload returns the divisions as a flat list, while this route wraps them in one entry
    // per player, with the player's id and total around them.
    ASSERT_EQ(get.json["trophies"].size(), 1u);
    EXPECT_EQ(get.json["trophies"][0]["playerId"], s.user_id);
    EXPECT_EQ(get.json["trophies"][0]["trophiesTotal"], 30);
    EXPECT_EQ(get.json["trophies"][0]["trophies"].size(), 3u);
    EXPECT_EQ(get.json["currency"]["coins"], 70);
    const auto card = b.Get("/profile", s.token).json["profile"]["players"][0];
    EXPECT_EQ(card["trophiesTotal"], 30);
    EXPECT_EQ(card["trophies"].size(), 3u);
}

// A statistics or balance change sent again with its id (its reply lost) is applied once; the same id on
// the other route, a new id, and a change without one (an older game's) each apply.
TEST(GameService, AChangeSentAgainWithItsIdAppliesOnce) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    const std::string won = R"({"playerId":0,"gamesWon":1,"gamesLost":-1,"rating":100,"id":"d1-0"})";
    // Sets one lost game first, so the -1 in the next body has something to take back and the
    // result is 0.
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"gamesLost":1,"id":"d1-1"})", s.token).status, 200);
    EXPECT_EQ(b.Post("/stats", won, s.token).json["updated"][0]["games_won"], 1);
    const auto again = b.Post("/stats", won, s.token);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json["success"], true) << "the service has it: the game may forget it";
    // The second reply carries the current totals, not an error. Applied twice, the body would
    // have given 2 wins and a rating of 200.
    EXPECT_EQ(again.json["updated"][0]["games_won"], 1);
    EXPECT_EQ(again.json["updated"][0]["games_lost"], 0);
    EXPECT_EQ(again.json["updated"][0]["rating"], 100);
    // A null id counts as no id, so this win and the next both apply: 1 + 1 + 1 = 3.
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"gamesWon":1,"id":null})", s.token).status, 200);
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"gamesWon":1})", s.token).status, 200);
    EXPECT_EQ(b.Get("/stats", s.token).json["stats"]["games_won"], 3);

    // Read first, so that the sums below do not depend on how much fuel a new account holds.
    const auto fuelBefore = b.Get("/currency", s.token).json["currency"]["fuel"].get<int>();
    // "d1-0" was already used on /stats, yet it applies here once, because each route remembers
    // its own ids.
    const std::string refund = R"({"fuel":7,"trophies":[],"id":"d1-0"})";
    EXPECT_EQ(b.Post("/currency", refund, s.token).json["currency"]["fuel"], fuelBefore + 7);
    EXPECT_EQ(b.Post("/currency", refund, s.token).json["currency"]["fuel"], fuelBefore + 7);
    // A new id adds another 7 to make 14, and the body without an id makes 21.
    EXPECT_EQ(b.Post("/currency", R"({"fuel":7,"id":"d1-2"})", s.token).json["currency"]["fuel"], fuelBefore + 14);
    EXPECT_EQ(b.Post("/currency", R"({"fuel":7})", s.token).json["currency"]["fuel"], fuelBefore + 21);
    // An id must be text; a number is refused, not converted.
    EXPECT_EQ(b.Post("/stats", R"({"playerId":0,"gamesWon":1,"id":7})", s.token).status, 400);
}

TEST(GameService, ATrophyResultSentAgainWithItsIdCountsOnce) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    const std::string once = R"({"trophies":[{"division":0,"mode":0,"result":"win","id":"d1-0"}]})";
    EXPECT_EQ(b.Post("/currency", once, s.token).json["trophiesTotal"], 10);
    EXPECT_EQ(b.Post("/currency", once, s.token).json["trophiesTotal"], 10) << "a reply lost, the result sent again";
    // Repeats are recognised per result, not per request: the known "d1-0" is skipped while "d1-1"
    // in the same body still counts, giving 10 + 10 = 20.
    const std::string withNext =
        R"({"trophies":[{"division":0,"mode":0,"result":"win","id":"d1-0"},{"division":0,"mode":0,"result":"win","id":"d1-1"}]})";
    EXPECT_EQ(b.Post("/currency", withNext, s.token).json["trophiesTotal"], 20);
    // Without an id there is nothing to recognise a repeat by, so sending the same body twice adds
    // 10 each time.
    const std::string withoutId = R"({"trophies":[{"division":0,"mode":0,"result":"win","id":null}]})";
    EXPECT_EQ(b.Post("/currency", withoutId, s.token).json["trophiesTotal"], 30);
    EXPECT_EQ(b.Post("/currency", withoutId, s.token).json["trophiesTotal"], 40) << "an older game's result";
}

TEST(GameService, TransactionsApplyOncePerIdEvenWhenResent) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    // The first id appears under both coins and gems on purpose. One shared set of ids would drop
    // the gems entry; kept apart, the result is 25 - 5 = 20 coins and 3 gems.
    const std::string batch =
        R"({"coins":[{"id":"1700000000001","count":25},{"id":"1700000000002","count":-5}],"gems":[{"id":"1700000000001","count":3}],"fuel":null,"energy":null})";
    auto first = b.Post("/transactions/currency", batch, s.token);
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.json["success"]);
    // A repeated batch succeeds with nothing applied, so a client that lost the first reply can
    // treat it as delivered.
    EXPECT_EQ(b.Post("/transactions/currency", batch, s.token).json["applied"], 0);
    auto c = b.Get("/currency", s.token).json["currency"];
    EXPECT_EQ(c["coins"], 20);
    EXPECT_EQ(c["gems"], 3) << "ids are per currency";
}

TEST(GameService, RefillStartsAreKeptUntilCleared) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    auto empty = b.Get("/currency/flush", s.token);
    EXPECT_EQ(Keys(empty.json), (std::vector<std::string>{"success", "fuel", "energy"}));
    EXPECT_TRUE(empty.json["fuel"].is_null());
    ASSERT_EQ(b.Post("/currency/flush", R"({"energy":1712345678901})", s.token).status, 200);
    // The time does not fit in 32 bits, so it must be stored and returned as a 64-bit number.
    EXPECT_EQ(b.Get("/currency/flush", s.token).json["energy"], 1712345678901LL);
    // 0 clears the stored start, and the route then reports null, the same as for one that was
    // never set.
    ASSERT_EQ(b.Post("/currency/flush", R"({"energy":0})", s.token).status, 200);
    EXPECT_TRUE(b.Get("/currency/flush", s.token).json["energy"].is_null());
}

TEST(GameService, StatisticsAreTotalsWithChangesAddedAndTopSpeedAMaximum) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    auto first = b.Post(
        "/stats",
        R"({"playerId":0,"coinsEarned":10,"gamesPlayed":3,"gamesWon":1,"gamesLost":2,"tricksDone":7,"metersDrove":1500,"maxSpeed":88.6,"rating":40})",
        s.token);
    ASSERT_EQ(first.status, 200);
    // Changes may be negative: 2 lost games and -1 leave 1, while the wins go from 1 to 2. Fields
    // left out keep their totals.
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"gamesWon":1,"gamesLost":-1})", s.token).status, 200);
    ASSERT_EQ(b.Post("/stats", R"({"playerId":0,"maxSpeed":50.0})", s.token).status, 200);
    auto stats = b.Get("/stats", s.token).json["stats"];
    // Uploads use names like "gamesWon" and replies use "games_won"; both spellings are part of
    // the exchange with the client.
    EXPECT_EQ(Keys(stats),
              (std::vector<std::string>{"playerId", "coins_earned", "games_played", "games_won", "games_lost",
                                        "tricks_done", "meters_drove", "max_speed", "rating"}));
    EXPECT_EQ(stats["games_won"], 2);
    EXPECT_EQ(stats["games_lost"], 1);
    // 88.6 is rounded to 89, and the later 50.0 does not replace it. The other fields are sums,
    // such as 7 + 1 = 8 tricks below.
    EXPECT_EQ(stats["max_speed"], 89) << "kept as a whole number, never lowered";
    EXPECT_EQ(stats["rating"], 40);
    auto reply = b.Post("/stats", R"({"playerId":0,"tricksDone":1})", s.token);
    EXPECT_EQ(Keys(reply.json), (std::vector<std::string>{"success", "updated"}));
    EXPECT_EQ(reply.json["updated"][0]["tricks_done"], 8);
}

// With the levels catalogue in its content, the service decides trophies as the game's settlement
// shows them: a series' start ("lose") holds back up to the division's loss, a win gives the division's
// win and the held-back trophies up to its capacity; a division the catalogue lacks keeps the flat amounts.
TEST(GameService, TrophiesFollowTheServedDivisionTable) {
    // The backend is created unstarted so that the catalogue is already in the content folder when
    // Start runs.
    TestBackend b({}, false);
    // The table numbers divisions from 1 while results count from 0: division 0 uses the row with
    // Number 1 and wins 15, division 1 uses Number 2 and wins 25.
    b.WriteContent("json/mx_content.json", R"({"MenuLevelsDTO":{"Divisions":[
        {"Number":1,"TropheyWin":15,"TropheyLose":5,"TropheyCapacity":150},
        {"Number":2,"TropheyWin":25,"TropheyLose":10,"TropheyCapacity":40}]}})");
    ASSERT_TRUE(b.Start());
    auto s = b.Authorize("device-1");
    // Sends one result without an id, so that equal steps each count, and returns that division's
    // trophies in mode 0. The -1 for a division missing from the reply matches no expected value.
    const auto post = [&](int division, const char* result) {
        const std::string body = std::string(R"({"trophies":[{"division":)") + std::to_string(division) +
                                 R"(,"mode":0,"result":")" + result + R"("}]})";
        const auto r = b.Post("/currency", body, s.token);
        EXPECT_EQ(r.status, 200);
        for (const auto& entry : r.json["trophies"])
            if (entry["division"] == division && entry["mode"] == 0) return entry["trophies"].get<int>();
        return -1;
    };
    // The steps share one account, so each figure builds on those before and their order matters.
    // In division 0 the second win gives 10 + 15 + 5 = 30, as the 5 held back return with it. In
    // division 1, 25 + 25 would be 50 but stops at the capacity of 40.
    const struct {
        int division;
        const char* result;
        int trophies;
    } steps[] = {
        {0, "lose", 0},                   // nothing to hold back yet
        {0, "win", 15},                   // the win alone
        {0, "lose", 10},                  // 5 held back at the next start
        {0, "win", 30},                   // the win and the 5 back
        {0, "lose", 25},                  // a lost series keeps its 5 ...
        {0, "lose", 20},                  // ... and the next start holds back 5 more
        {1, "win", 25},  {1, "win", 40},  // the capacity caps the award
        {7, "win", 10},                   // not in the table: the flat amount
    };
    for (const auto& step : steps)
        EXPECT_EQ(post(step.division, step.result), step.trophies) << step.division << " " << step.result;
}
