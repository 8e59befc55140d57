/*
 * Checks how the backend answers bodies and queries it cannot accept. Two tests use hand-picked
 * cases with exact statuses, then read the player's data back to see that nothing was stored. The
 * third takes an accepted body from a route table, damages it with Mutate and allows any answer
 * below 500, since some edits leave a body that is still valid. One generator feeds that whole
 * run, so adding, removing or reordering a route or a random draw changes the cases that follow
 * it.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TestBackend;

namespace {

struct PostRoute {
    const char* path;
    const char* valid;  // a body the route accepts, mutated by the fuzz
    // False for the auth and link routes, which the fuzz posts with an empty token.
    bool needs_token;
};

// Starting from an accepted body lets some edits get past the JSON parser and reach the field
// checks behind it. The deviceId "fz" is also the one the fuzz test authorizes with, so these
// bodies can name an account that already exists.
const PostRoute kPostRoutes[] = {
    {"/auth", R"({"appId":"a","deviceId":"fz","deviceHash":"1","socialAuthHash":"","eraseData":"","keepData":""})",
     false},
    {"/auth/facebook", R"({"accessToken":"t","appId":"a","deviceId":"fz"})", false},
    {"/auth/apple", R"({"accessToken":"t","nonce":"fz","appId":"a","deviceId":"fz"})", false},
    {"/auth/gsi", R"({"accessToken":"t","appId":"a","deviceId":"fz"})", false},
    {"/link/facebook", R"({"appId":"a","deviceId":"fz","deviceHash":"1","socialAuthHash":"","accessToken":"t"})",
     false},
    {"/link/apple",
     R"({"appId":"a","deviceId":"fz","nonce":"fz","deviceHash":"1","socialAuthHash":"","accessToken":"t","eraseData":"true"})",
     false},
    {"/link/gsi", R"({"appId":"a","deviceId":"fz","deviceHash":"1","socialAuthHash":"","accessToken":"t"})", false},
    {"/profile", R"({"nickname":"n","instagramLink":"i","country":"US","city":null})", true},
    {"/preferences", R"({"preferences":[{"key":"k","value":"v"}]})", true},
    {"/preferences/remove", R"({"keys":["k"]})", true},
    {"/currency",
     R"({"coins":1,"gems":0,"energy":0,"fuel":0,"energyCapacity":0,"fuelCapacity":0,"trophies":[{"division":0,"mode":0,"result":"win"}]})",
     true},
    {"/transactions/currency", R"({"coins":[{"id":"1","count":1}],"gems":null,"fuel":null,"energy":null})", true},
    {"/currency/flush", R"({"fuel":1700000000000})", true},
    {"/stats", R"({"playerId":0,"gamesWon":1,"maxSpeed":3.5})", true},
    {"/leaderboard", R"({"trackType":0,"trackId":"t","division":1,"score":1,"time":1.5})", true},
    {"/replay",
     R"({"trackId":"t","vehicleId":"1","division":1,"mode":0,"encodedReplay":"x","playerId":0,"pathNum":0,"replayDuration":1.0})",
     true},
    {"/metrics", R"({"eventType":"e","assignType":"inc","value":1})", true},
    {"/email", R"({"email":"a@b.c","type":"apple"})", true},
    {"/push_id", R"({"notification_id":"n"})", true},
};

// Prefixes to which a mutated query is appended. After "/leaderboard?trackId=" an undamaged tail
// reads "trackId=abc&division=1&mode=0"; after "/files/" the same text becomes part of the path.
const char* const kGetTargets[] = {
    "/profile",
    "/preferences",
    "/currency",
    "/currency/flush",
    "/stats",
    "/news",
    "/ranking?withPrevious=",
    "/leaderboard?trackId=",
    "/leaderboard/trophies?boardType=",
    "/replay?trackId=",
    "/3/",
    "/files/",
    "/flags/",
    "/avatars/",
    "/json?",
    "/config?",
    "/gs/list?",
};

// Applies one to six edits in turn, each to the result of the one before, so an early cut can
// leave a later edit with an empty string.
std::string Mutate(std::mt19937& rng, const std::string& valid) {
    // Several fragments aim at parser limits: 1e309 overflows a double, 9223372036854775808 is one
    // more than the largest signed 64-bit integer, the bytes ff fe are not valid UTF-8, and the
    // escaped u0000 decodes to a NUL inside a string.
    static const std::string kFragments[] = {"{",           "}",        "[",      "]",
                                             "\"",          ":",        ",",      "null",
                                             "true",        "-1",       "1e309",  "9223372036854775808",
                                             "\"\\u0000\"", "\xff\xfe", "[[[[[[", "{\"a\":"};
    std::string s = valid;
    const int edits = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int e = 0; e < edits; ++e) {
        const int kind = std::uniform_int_distribution<int>(0, 4)(rng);
        // size() - 1 would wrap around on an empty string, so offset 0 is used then, which insert,
        // erase and resize all accept. Otherwise the offset names an existing byte.
        const std::size_t at = s.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(rng);
        switch (kind) {
            case 0:
                if (!s.empty()) s[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
                break;
            case 1:
                s.insert(at, kFragments[std::uniform_int_distribution<std::size_t>(0, std::size(kFragments) - 1)(rng)]);
                break;
            case 2:
                // erase stops at the end of the string, so a count of 8 with two bytes left
                // removes just those two.
                s.erase(at, std::uniform_int_distribution<std::size_t>(1, 8)(rng));
                break;
            case 3:
                // Cuts the text at the offset, like a body that broke off on the way; offset 0
                // leaves it empty.
                s.resize(at);
                break;
            default: {
                std::string random(std::uniform_int_distribution<std::size_t>(0, 64)(rng), '\0');
                for (char& c : random) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
                // The string carries its length, so NUL bytes among the random ones are inserted
                // too and do not end the text.
                s.insert(at, random);
            }
        }
    }
    return s;
}

}  // namespace

TEST(BadInput, MalformedAndMistypedBodiesAnswer400AndChangeNothing) {
    TestBackend b;
    auto s = b.Authorize("d");
    const struct {
        const char* path;
        const char* body;
    } cases[] = {
        {"/preferences", ""},
        {"/preferences", "{"},
        {"/preferences", "[]"},
        {"/preferences", R"("text")"},
        {"/preferences", R"({"preferences":"k=v"})"},
        {"/preferences", R"({"preferences":[{"key":5,"value":"v"}]})"},
        {"/preferences", R"({"preferences":[{"key":"ok","value":"v"},{"key":"","value":"v"}]})"},
        {"/currency", R"({"coins":"100"})"},
        {"/currency", R"({"coins":1.5})"},
        {"/currency", R"({"coins":1e30})"},
        {"/currency", R"({"coins":1,"trophies":[{"division":0,"mode":0,"result":"draw"}]})"},
        {"/currency", R"({"coins":1,"trophies":[{"division":-1,"mode":0,"result":"win"}]})"},
        {"/transactions/currency", R"({"coins":[{"id":"a","count":1},{"id":7,"count":1}]})"},
        {"/stats", R"({"playerId":0})"},
        {"/stats", R"({"gamesWon":true})"},
        {"/currency/flush", R"({"fuel":-5})"},
        {"/currency/flush", R"({})"},
        {"/profile", R"({"nickname":["a"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        auto r = b.Post(c.path, std::string(c.body), s.token);
        EXPECT_EQ(r.status, 400);
        EXPECT_FALSE(r.json["success"]);
        EXPECT_TRUE(r.json["error"].is_string());
    }
    // Some refused bodies begin with a part that is fine alone: the key "ok" before an empty key,
    // or coins 1 beside the result "draw". Empty preferences and zero coins show that a body is
    // checked whole before any of it is applied.
    auto profile = b.Get("/profile", s.token).json["profile"];
    EXPECT_TRUE(profile["preferences"].empty()) << "a body refused half-way stores none of it";
    EXPECT_EQ(profile["currency"]["coins"], 0);
    EXPECT_EQ(b.Get("/currency", s.token).json["trophiesTotal"], 0);
    EXPECT_EQ(b.Post("/auth", std::string(R"({"appId":"a","deviceHash":"1"})")).status, 400) << "missing deviceId";
    EXPECT_EQ(
        b.Post("/auth", std::string(R"({"appId":"a","deviceId":"x","deviceHash":"","socialAuthHash":""})")).status,
        400);
    // A known path with a method it does not take answers 405, an unknown path 404.
    EXPECT_EQ(b.Send("DELETE", "/profile", "", {}).status, 405);
    EXPECT_EQ(b.Get("/nothing/here").status, 404);
}

TEST(BadInput, OversizedAndDeeplyNestedBodiesAreRefused) {
    backend::BackendOptions options;
    options.max_body_bytes = 4096;
    TestBackend b(options);
    auto s = b.Authorize("d");
    const std::string big = R"({"preferences":[{"key":"k","value":")" + std::string(8000, 'v') + R"("}]})";
    EXPECT_EQ(b.Post("/preferences", big, s.token).status, 413);
    // The brackets and their wrapper come to 4016 bytes, under the 4096 limit, so this body passes
    // the size check and the 400 comes from reading it. Raising the depth without raising the
    // limit would turn the answer into 413.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    EXPECT_EQ(b.Post("/preferences", R"({"preferences":)" + deep + "}", s.token).status, 400);
    EXPECT_TRUE(b.Get("/preferences", s.token).json["preferences"].empty());
}

TEST(BadInput, RandomBodiesAndQueriesNeverBreakTheServer) {
    TestBackend b;
    auto s = b.Authorize("fz", "1");
    std::mt19937 rng(20240611);  // fixed seed: the same cases every run
    int answered = 0;
    for (int round = 0; round < 40; ++round) {
        for (const auto& route : kPostRoutes) {
            const std::string body = Mutate(rng, route.valid);
            auto r = b.Post(route.path, body, route.needs_token ? s.token : "");
            ASSERT_NE(r.status, 0) << route.path << " gave no answer for " << body;
            ASSERT_LT(r.status, 500) << route.path << " " << body << " -> " << r.body;
            ++answered;
        }
        for (const char* target : kGetTargets) {
            std::string query = Mutate(rng, "abc&division=1&mode=0");
            // The cast matters where char is signed: byte 0xff would compare as -1 and be
            // replaced, while as unsigned it is 255 and stays in the query. Using '%' as the
            // replacement also yields broken percent escapes.
            for (char& c : query)  // keep the request line parseable: no spaces, controls or '#'
                if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '#') c = '%';
            auto r = b.Get(std::string(target) + query, s.token);
            ASSERT_LT(r.status, 500) << target << query;
        }
    }
    // 40 rounds over 19 routes make 760 answered posts.
    EXPECT_EQ(answered, 40 * static_cast<int>(std::size(kPostRoutes)));
    EXPECT_EQ(b.Get("/status").status, 200);
    // A device not seen before can still sign in and read a profile, so the server's state
    // survived the run as well as its socket.
    EXPECT_EQ(b.Get("/profile", b.Authorize("after-fuzz").token).status, 200);
}
