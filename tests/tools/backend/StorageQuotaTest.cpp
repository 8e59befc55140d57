#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/backend/TestBackend.h"

using backend_test::Reply;
using backend_test::TestBackend;

namespace {

std::string Preference(const std::string& key, std::size_t size) {
    nlohmann::ordered_json body;
    body["preferences"] = nlohmann::ordered_json::array({{{"key", key}, {"value", std::string(size, 'v')}}});
    return body.dump();
}

std::string Replay(const std::string& track, std::size_t size) {
    nlohmann::ordered_json body;
    body["trackId"] = track;
    body["vehicleId"] = "1975";
    body["division"] = 1;
    body["mode"] = 0;
    body["encodedReplay"] = std::string(size, 'r');
    body["playerId"] = 0;
    body["pathNum"] = 0;
    body["replayDuration"] = 60.0;
    return body.dump();
}

}  // namespace

// Every write adds under a new key or track, as the flood that filled the disk did.
TEST(StorageQuota, OnePlayersPreferencesAndReplaysAreBoundedWithAClearError) {
    struct Case {
        const char* name;
        std::function<Reply(TestBackend&, const std::string& token, int i)> add;
    };
    const Case cases[] = {
        {"preferences",
         [](TestBackend& b, const std::string& token, int i) {
             return b.Post("/preferences", Preference("key" + std::to_string(i), 3000), token);
         }},
        {"replays", [](TestBackend& b, const std::string& token,
                       int i) { return b.Post("/replay", Replay("track" + std::to_string(i), 3000), token); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend::BackendOptions options;
        options.max_player_bytes = 10000;
        TestBackend b(options);
        auto me = b.Authorize("me");
        auto other = b.Authorize("other");
        for (int i = 0; i < 3; ++i) ASSERT_EQ(c.add(b, me.token, i).status, 200) << i;

        auto refused = c.add(b, me.token, 3);
        EXPECT_EQ(refused.status, 507);
        EXPECT_FALSE(refused.json["success"]);
        EXPECT_NE(refused.json["error"].get<std::string>().find("storage quota exceeded"), std::string::npos);
        EXPECT_EQ(c.add(b, other.token, 0).status, 200) << "the quota is per player";
    }
}

TEST(StorageQuota, ARefusedWriteStoresNothingAndFreeingSpaceLetsWritesIn) {
    backend::BackendOptions options;
    options.max_player_bytes = 10000;
    TestBackend b(options);
    auto me = b.Authorize("me");
    ASSERT_EQ(b.Post("/preferences", Preference("big", 9000), me.token).status, 200);
    EXPECT_EQ(b.Post("/preferences", Preference("more", 2000), me.token).status, 507);
    EXPECT_EQ(b.Get("/preferences", me.token).json["preferences"].size(), 1u);
    EXPECT_EQ(b.Post("/preferences", Preference("big", 100), me.token).status, 200) << "overwriting shrinks the use";
    EXPECT_EQ(b.Post("/preferences", Preference("more", 2000), me.token).status, 200);
}
