#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TestBackend;

TEST(ScriptedMode, OverridesARouteForSomeRequestsThenTheRouteAnswersAgain) {
    TestBackend b;
    b.server().Script("POST", "/auth", {205, "", "application/json", {}}, 1);
    b.server().Script("POST", "/auth", {410, R"({"x":1})", "application/json", {{"X-Test", "yes"}}}, 1);
    auto first = b.AuthBody("d", "1");
    EXPECT_EQ(first.status, 205);
    auto second = b.AuthBody("d", "1");
    EXPECT_EQ(second.status, 410);
    EXPECT_EQ(second.body, R"({"x":1})");
    EXPECT_EQ(second.header("X-Test"), "yes");
    EXPECT_EQ(b.AuthBody("d", "1").status, 200);
}

TEST(ScriptedMode, FaultAnswersForAnyRouteAndMethod) {
    TestBackend b;
    auto s = b.Authorize("d");
    b.server().Script("", "/status", {503, "", "", {}});
    EXPECT_EQ(b.Get("/status").status, 503);
    EXPECT_EQ(b.Get("/status").status, 503) << "until cleared";
    b.server().ClearScript("", "/status");
    b.server().Script("GET", "/status", {200, R"({"success":true,"running":false})", "application/json", {}});
    EXPECT_FALSE(b.Get("/status").json["running"]);
    b.server().ClearScripts();
    EXPECT_TRUE(b.Get("/status").json["running"]);

    b.server().Script("POST", "/metrics", {500, "server exploded", "text/plain", {}}, 1);
    auto boom = b.Post("/metrics", R"({"eventType":"e","assignType":"inc","value":1})", s.token);
    EXPECT_EQ(boom.status, 500);
    EXPECT_EQ(boom.body, "server exploded");
    b.server().Script("GET", "/not/a/route", {409, "{}", "application/json", {}}, 1);
    EXPECT_EQ(b.Get("/not/a/route").status, 409);
}

TEST(ScriptedMode, RecordsExactlyWhatEachRouteReceived) {
    TestBackend b;
    auto s = b.Authorize("d");
    b.server().ClearRequests();
    const std::string body = R"({"trackType":0,"trackId":"T 1","division":2,"score":10,"time":41.2})";
    b.Post("/leaderboard", body, s.token);
    b.Get("/leaderboard/trophies?boardType=0");
    b.Get("/replay?trackId=A&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=B", s.token);

    auto post = b.server().LastRequest("/leaderboard", "POST");
    ASSERT_TRUE(post.has_value());
    EXPECT_EQ(post->body, body) << "byte for byte, key order included";
    EXPECT_EQ(post->Header("Authorization"), "Bearer " + s.token);
    EXPECT_EQ(post->Header("content-type"), "application/json");
    EXPECT_EQ(post->status, 200);

    auto trophies = b.server().LastRequest("/leaderboard/trophies");
    ASSERT_TRUE(trophies.has_value());
    EXPECT_EQ(trophies->target, "/leaderboard/trophies?boardType=0");
    EXPECT_FALSE(trophies->HasHeader("Authorization"));

    auto replay = b.server().LastRequest("/replay", "GET");
    ASSERT_TRUE(replay.has_value());
    EXPECT_EQ(replay->target, "/replay?trackId=A&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=B");
    EXPECT_EQ(replay->status, 404);

    EXPECT_EQ(b.server().Requests().size(), 3u);
    EXPECT_TRUE(b.server().Requests("/leaderboard", "GET").empty());
}

TEST(ScriptedMode, RecordingIsBoundedAndCanBeTurnedOff) {
    backend::BackendOptions options;
    options.recorded_request_limit = 3;
    TestBackend b(options);
    for (int i = 0; i < 5; ++i) b.Get("/status?n=" + std::to_string(i));
    auto all = b.server().Requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front().target, "/status?n=2");

    backend::BackendOptions off;
    off.recorded_request_limit = 0;
    TestBackend quiet(off);
    quiet.Get("/status");
    EXPECT_TRUE(quiet.server().Requests().empty());
}
