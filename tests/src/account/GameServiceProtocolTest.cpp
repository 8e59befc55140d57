/*
 * Pins the JSON text of the request bodies, the query strings and the decoding of replies, then
 * sends such bodies through a real client to a local backend. The plain tests compare whole
 * strings, so a change of key order, null handling or number form fails them even when the values
 * are right. The status table checks how a code and a text together become a server state. The
 * fixture test at the end seeds a player, sets the token and then runs in steps, where a later
 * read depends on what an earlier post stored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "src/account/protocol/ConfigResponse.h"
#include "src/account/protocol/CurrencyFlush.h"
#include "src/account/protocol/CurrencyFlushPostDTO.h"
#include "src/account/protocol/CurrencyGetResponseDTO.h"
#include "src/account/protocol/CurrencyPostResponseDTO.h"
#include "src/account/protocol/EmailPostDTO.h"
#include "src/account/GameServiceQueries.h"
#include "src/account/protocol/LeaderboardResponse.h"
#include "src/account/protocol/NewsArray.h"
#include "src/account/protocol/PlayerStatsPostDTO.h"
#include "src/account/protocol/PostCurrenciesTransactionsDTO.h"
#include "src/account/protocol/PostUpdatableCurrenciesDTO.h"
#include "src/account/protocol/PreferencesPostDTO.h"
#include "src/account/protocol/ProfilePostDTO.h"
#include "src/account/protocol/ProfileResponse.h"
#include "src/account/protocol/RaceResultPost.h"
#include "src/account/protocol/RankData.h"
#include "src/account/protocol/ReplayObject.h"
#include "src/account/protocol/ReplayPost.h"
#include "src/account/protocol/ServerStatusResponse.h"
#include "src/account/protocol/StatsGetResponseDTO.h"
#include "src/account/protocol/StatsPostResponseDTO.h"
#include "src/account/protocol/TransactionsPostResponseDTO.h"
#include "src/account/protocol/TrophiesLeaderboardResponse.h"
#include "src/frame/QuorExt.h"
#include "tests/src/account/AccountFixture.h"

namespace mx::test {
namespace {

// These bodies write every member even when unset: numbers as 0, an empty trophy list as [], and
// an unset id as null.
TEST(GameServiceBodies, EconomyBodiesKeepTheirKeysNullsAndNumberForms) {
    PostUpdatableCurrenciesDTO fuelOnly;
    fuelOnly.fuel = 5;
    EXPECT_EQ(
        QuorExt::ToJson(fuelOnly),
        R"({"coins":0,"gems":0,"energy":0,"fuel":5,"energyCapacity":0,"fuelCapacity":0,"trophies":[],"id":null})");
    fuelOnly.id = "d1-5";
    // Cutting the text from the trophies key onward leaves just the tail, so this check covers the
    // change of id from null to a quoted string.
    EXPECT_EQ(QuorExt::ToJson(fuelOnly).substr(QuorExt::ToJson(fuelOnly).find("\"trophies\"")),
              R"("trophies":[],"id":"d1-5"})");
    PostUpdatableCurrenciesDTO result;
    // The id here belongs to the trophy entry, so the outer id stays null. The result goes out as
    // the word "win".
    result.trophies.push_back({3, 2, UpdateTrophies::kWin, "d1-4"});
    EXPECT_EQ(QuorExt::ToJson(result), R"({"coins":0,"gems":0,"energy":0,"fuel":0,"energyCapacity":0,"fuelCapacity":0,)"
                                       R"("trophies":[{"division":3,"mode":2,"result":"win","id":"d1-4"}],"id":null})");

    PostCurrenciesTransactionsDTO coins;
    // Lists that were not assigned are written as null, unlike the trophies list above, which is
    // [] when empty. The count is signed, so spending 40 coins is -40.
    coins.coins = std::vector<CurrencyTransactionDTO>{{"1700000000123", -40}};
    EXPECT_EQ(QuorExt::ToJson(coins),
              R"({"coins":[{"id":"1700000000123","count":-40}],"gems":null,"fuel":null,"energy":null})");

    EXPECT_EQ(CurrencyFlushPostDTO::Clear(CurrencyType::Fuel), R"({"fuel":0})");
    // The number is larger than a 32-bit integer can hold (2147483647 at most), so it must stay 64
    // bits wide all the way into the text.
    EXPECT_EQ(CurrencyFlushPostDTO::Start(CurrencyType::Energy, 1712345678901), R"({"energy":1712345678901})");

    // Empty and missing differ: the empty link is written as "" while the unset city becomes null.
    EXPECT_EQ(QuorExt::ToJson(ProfilePostDTO{"Guest123", "", "US", std::nullopt}),
              R"({"nickname":"Guest123","instagramLink":"","country":"US","city":null})");
    EXPECT_EQ(QuorExt::ToJson(PreferencesPostDTO{}), R"({"preferences":[]})");
    PreferencesPostDTO prefs;
    // The third argument stays on the local object; just key and value reach the text, and 1975
    // remains a quoted string.
    prefs.preferences.emplace_back("AppliedBike", "1975", PreferenceType::String);
    EXPECT_EQ(QuorExt::ToJson(prefs), R"({"preferences":[{"key":"AppliedBike","value":"1975"}]})")
        << "local members stay home";
}

TEST(GameServiceBodies, StatisticsFormsArePlayerIdThenTheirMembersInOrder) {
    // Builds a fresh form with playerId 7, lets the caller fill it and returns its JSON. Members
    // left unset are omitted altogether, where the economy bodies would write null or 0.
    auto form = [](auto fill) {
        PlayerStatsPostDTO s;
        s.playerId = 7;
        fill(s);
        return QuorExt::ToJson(s);
    };
    EXPECT_EQ(form([](auto& s) { s.coinsEarned = 25; }), R"({"playerId":7,"coinsEarned":25})");
    EXPECT_EQ(form([](auto& s) {
                  // Assigned in the reverse of the expected order: gamesWon still comes first in
                  // the text, so the order comes from the type and not from the assignments.
                  s.gamesLost = -1;
                  s.gamesWon = 1;
              }),
              R"({"playerId":7,"gamesWon":1,"gamesLost":-1})");
    // 87.5 has an exact binary form, so the float prints without stray digits and the text can be
    // compared exactly.
    EXPECT_EQ(form([](auto& s) { s.maxSpeed = 87.5f; }), R"({"playerId":7,"maxSpeed":87.5})");
    EXPECT_EQ(
        form([](auto& s) {
            // With everything set the full member order shows. A whole float keeps its fraction
            // (70.0), while the integers carry no decimal point.
            s.coinsEarned = 1, s.gamesPlayed = 2, s.gamesWon = 3, s.gamesLost = 4, s.tricksDone = 5;
            s.metersDrove = 6, s.maxSpeed = 70.0f, s.rating = 8;
        }),
        R"({"playerId":7,"coinsEarned":1,"gamesPlayed":2,"gamesWon":3,"gamesLost":4,"tricksDone":5,"metersDrove":6,"maxSpeed":70.0,"rating":8})");
}

TEST(GameServiceBodies, RaceAndReplayPostsAndTheSmallBodies) {
    EXPECT_EQ(QuorExt::ToJson(RaceResultPost{2, "T 1", 3, 410, 41.25f}),
              R"({"trackType":2,"trackId":"T 1","division":3,"score":410,"time":41.25})");
    // Zero counts as a value here: mode 0 and playerId 0 are written, not left out.
    EXPECT_EQ(
        QuorExt::ToJson(ReplayPost{"L1", "1975", 2, 0, "AAAA", 0, 1, 30.5f}),
        R"({"trackId":"L1","vehicleId":"1975","division":2,"mode":0,"encodedReplay":"AAAA","playerId":0,"pathNum":1,"replayDuration":30.5})");
    EXPECT_EQ(QuorExt::ToJson(EmailPostDTO{"a@b.c", "apple"}), R"({"email":"a@b.c","type":"apple"})");
}

TEST(GameServiceQueries, FixedQueriesAndEscapedValues) {
    EXPECT_EQ(GameServiceQueries::TrophiesLeaderboard(), "?boardType=0");
    EXPECT_EQ(GameServiceQueries::Ranking(), "?withPrevious=1");
    // The numbers follow the track as division 2, timeRange 1, boardType 0 and trackType 2. Four
    // plain integers in a row are easy to swap, and this string would show it.
    EXPECT_EQ(GameServiceQueries::Leaderboard("Track_1", 2, 1, 0, 2),
              "?trackId=Track_1&division=2&timeRange=1&boardType=0&trackType=2");
    EXPECT_EQ(GameServiceQueries::Replay("L1", 3, 0, "1975", "SD-1"),
              "?trackId=L1&division=3&mode=0&playerId=0&vehicleId=1975&suddenTrackId=SD-1");
    // Unescaped, the & would end trackId early and add a second playerId, and the # would cut off
    // the rest as a fragment. Escaped, the space becomes %20, & %26, = %3D and # %23. An empty
    // suddenTrackId keeps its key.
    EXPECT_EQ(GameServiceQueries::Replay("a b&playerId=9", 1, 0, "x#y", ""),
              "?trackId=a%20b%26playerId%3D9&division=1&mode=0&playerId=0&vehicleId=x%23y&suddenTrackId=");
}

TEST(GameServiceReplies, MissingAndNullMembersKeepTheirDefaults) {
    auto profile = QuorExt::FromJson<ProfileResponse>(
        R"({"success":true,"isNew":false,"profile":{"id":1,"preferences":[{"key":"k","value":5},{"key":"s","value":"x"}],
            "players":[{"nickname":"Rider","country":{"code":"US"},"trophies":[1]}],"currency":{"coins":10}}})");
    // Stops the test before the dereferences below, which need both the decoded reply and its
    // profile member to be present.
    ASSERT_TRUE(profile && profile->profile);
    const auto& prefs = profile->profile->preferences;
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0].value, "5") << "a number value is read as its text";
    // Neither of these two members is in the reply, so the checks show what they hold after
    // decoding without them: true and empty.
    EXPECT_TRUE(prefs[0].IsNotUpdate);
    EXPECT_FALSE(prefs[0].Type.has_value());
    EXPECT_EQ(profile->profile->players[0].nickname, "Rider");
    EXPECT_EQ(profile->profile->currency->coins, 10);

    auto stats = QuorExt::FromJson<StatsGetResponseDTO>(
        R"({"success":true,"stats":{"playerId":7,"rating":null,"max_speed":88.6}})");
    ASSERT_TRUE(stats && stats->stats);
    // A null rating must not fail the decoding of the whole reply; the caller reads it as 0
    // through value_or.
    EXPECT_EQ(stats->stats->rating.value_or(0), 0);
    EXPECT_FALSE(stats->stats->games_won.has_value());
    // The fraction is rounded, not cut off: 88.6 becomes 89 and not 88.
    EXPECT_EQ(stats->stats->max_speed, 89);

    auto flush = QuorExt::FromJson<CurrencyFlush>(R"({"success":true,"fuel":1712345678901,"energy":null})");
    ASSERT_TRUE(flush);
    EXPECT_EQ(flush->GetByType(CurrencyType::Fuel), 1712345678901);
    // The reply holds no coins member, and Coins is answered with the same number as Fuel. The
    // null energy comes back as no value.
    EXPECT_EQ(flush->GetByType(CurrencyType::Coins), 1712345678901);
    EXPECT_EQ(flush->GetByType(CurrencyType::Energy), std::nullopt);

    auto trophies = QuorExt::FromJson<CurrencyPostResponseDTO>(
        R"({"success":true,"trophies":[{"division":1,"mode":2,"trophies":30}]})");
    ASSERT_TRUE(trophies);
    // The reply carries the mode as a number, and GetMode turns 2 into SX.
    EXPECT_EQ(trophies->trophies[0].GetMode(), LevelDisciplineMode::SX);
    EXPECT_FALSE(trophies->currency.has_value());

    auto replay = QuorExt::FromJson<ReplayObject>(
        R"({"trackId":"L1","division":2,"encodedReplay":"A","encodedReplay2":"B","encodedReplay3":"C",
            "playerTrophies":40,"vehicleCustomization":{"Frame":"red"}})");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->encodedReplay3, "C");
    EXPECT_FALSE(replay->encodedReplay4.has_value());
    EXPECT_EQ(replay->vehicleCustomization.at("Frame"), "red");

    auto board = QuorExt::FromJson<TrophiesLeaderboardResponse>(
        R"({"position":null,"board":[{"playerNickname":"A","trophies":3}]})");
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->position.has_value());
    EXPECT_EQ(board->board[0].trophies, 3);
}

// A 200 counts only with a readable body, whose running flag then decides. 500 and 503 mean Down
// whatever the text says. The rest leave the state as it was: a 404 even with running false in its
// body, a code of 0, and a 200 that is not JSON.
TEST(GameServiceReplies, OnlyTheStatusEndpointIsJudgedByItsStatus) {
    using State = ServerStatusResponse::State;
    struct Row {
        int code;
        const char* text;
        State state;
    } rows[] = {
        {200, R"({"success":true,"running":true})", State::Running},
        {200, R"({"success":true,"running":false})", State::Down},
        {503, "", State::Down},
        {500, "oops", State::Down},
        {404, R"({"running":false})", State::Unchanged},
        {0, "", State::Unchanged},
        {200, "<html>", State::Unchanged},
    };
    // Code and text are streamed into the message so that a failing row can be told from the
    // others.
    for (const Row& row : rows)
        EXPECT_EQ(ServerStatusResponse::Judge(row.code, row.text), row.state) << row.code << row.text;
}

class GameService : public AccountFixture {
protected:
    // Turns a callback-style call into a plain one: passes a recording callback to send, pumps
    // until it has run and returns the reply text. The callback writes to locals by reference, so
    // it is tied to this wait. A timeout is recorded with EXPECT, since ASSERT cannot be used in a
    // function that returns a value, and yields an empty string.
    std::string Text(const std::function<void(ProfileServerCommands::TextCallback)>& send) {
        bool called = false;
        std::string text;
        send([&](const std::string& t) {
            called = true;
            text = t;
        });
        EXPECT_TRUE(Pump([&] { return called; }));
        return text;
    }
};

// The unscripted local backend accepts each body as built here and answers records that read back.
TEST_F(GameService, TheBackendUnderstandsEveryBodyAndItsRepliesDecode) {
    backend::PlayerSeed seed;
    seed.device_id = "dev";
    // The starting balances of 100 coins and 10 fuel are the base for the numbers checked below.
    seed.device_hash = "h";
    seed.coins = 100;
    seed.fuel = 10;
    auto player = server_->SeedPlayer(seed);
    ASSERT_TRUE(player.ok) << player.error;
    // Must come before the calls below, because authorized senders drop their request while no
    // token is set.
    client_->SetToken(player.access_token);
    auto& c = *client_;

    PostUpdatableCurrenciesDTO fuel;
    fuel.fuel = 5;
    auto posted =
        QuorExt::FromJson<CurrencyPostResponseDTO>(Text([&](auto cb) { c.PostCurrencies(QuorExt::ToJson(fuel), cb); }));
    ASSERT_TRUE(posted && posted->success && posted->currency);
    // The posted amount is added to the balance and does not replace it: 10 seeded plus 5 posted
    // gives 15.
    EXPECT_EQ(posted->currency->fuel, 15);

    auto got = QuorExt::FromJson<CurrencyGetResponseDTO>(Text([&](auto cb) { c.GetCurrencies(cb); }));
    ASSERT_TRUE(got && got->success && got->currency);
    // The fuel post also carried "coins":0, which left the seeded 100 alone. This is read before
    // the transaction of -30 below is posted.
    EXPECT_EQ(got->currency->coins, 100);

    PostCurrenciesTransactionsDTO tx;
    tx.coins = std::vector<CurrencyTransactionDTO>{{"1700000000001", -30}};
    auto confirmed = QuorExt::FromJson<TransactionsPostResponseDTO>(
        Text([&](auto cb) { c.PostTransactions(QuorExt::ToJson(tx), cb); }));
    EXPECT_TRUE(confirmed && confirmed->success);

    // The reply is ignored, but Text still waits for it, so the read on the next line is sent
    // after the post was answered.
    Text([&](auto cb) { c.PostCurrenciesFlush(CurrencyFlushPostDTO::Start(CurrencyType::Energy, 1712345678901), cb); });
    auto flush = QuorExt::FromJson<CurrencyFlush>(Text([&](auto cb) { c.GetCurrenciesFlush(cb); }));
    ASSERT_TRUE(flush && flush->success);
    EXPECT_EQ(flush->energy, 1712345678901);
    // Energy alone was started, so fuel has no value.
    EXPECT_FALSE(flush->fuel.has_value());

    PlayerStatsPostDTO won;
    won.playerId = static_cast<int>(player.player_id);
    won.gamesWon = 2;
    auto statsPosted =
        QuorExt::FromJson<StatsPostResponseDTO>(Text([&](auto cb) { c.PostStats(QuorExt::ToJson(won), cb); }));
    ASSERT_TRUE(statsPosted && statsPosted->success && !statsPosted->updated.empty());
    auto stats = QuorExt::FromJson<StatsGetResponseDTO>(Text([&](auto cb) { c.GetStats(cb); }));
    ASSERT_TRUE(stats && stats->stats);
    EXPECT_EQ(stats->stats->games_won.value_or(0), 2);

    // The query below has to name the same track, division and trackType (L1, 1 and 0) for the
    // posted time of 40.5 to be on the board it reads.
    Text([&](auto cb) { c.PostLeaderboard(QuorExt::ToJson(RaceResultPost{0, "L1", 1, 0, 40.5f}), cb); });
    auto board = QuorExt::FromJson<LeaderboardResponse>(
        Text([&](auto cb) { c.GetLeaderboard(GameServiceQueries::Leaderboard("L1", 1, 0, 0, 0), cb); }));
    ASSERT_TRUE(board);
    ASSERT_FALSE(board->board.empty());
    EXPECT_FLOAT_EQ(board->board[0].time, 40.5f);
    auto rank = QuorExt::FromJson<RankData>(Text([&](auto cb) { c.GetRatingData(GameServiceQueries::Ranking(), cb); }));
    EXPECT_TRUE(rank && rank->success);

    auto config = QuorExt::FromJson<ConfigResponse>(Text([&](auto cb) { c.GetConfig(cb); }));
    ASSERT_TRUE(config);
    // The backend gives its own address as the download host, so the expected value is the
    // fixture's base and not a fixed string.
    EXPECT_EQ(config->downloadHost, base_);
    auto news = QuorExt::FromJson<NewsArray>(Text([&](auto cb) { c.GetNews(cb); }));
    EXPECT_TRUE(news && news->success);

    // Kept to be printed if the profile check fails, where the answer to the post helps explain a
    // missing player.
    auto profileText = Text([&](auto cb) {
        c.PostProfile(QuorExt::ToJson(ProfilePostDTO{"Rider", "insta", "US", "Springfield"}), cb);
    });
    auto profile = QuorExt::FromJson<ProfileResponse>(Text([&](auto cb) { c.GetProfile(cb); }));
    ASSERT_TRUE(profile && profile->profile && !profile->profile->players.empty()) << profileText;
    EXPECT_EQ(profile->profile->players[0].nickname, "Rider");
}

}  // namespace
}  // namespace mx::test
