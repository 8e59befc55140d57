/*
 * Calls the server's Handle directly, on a backend that was never started, and expects the
 * statuses a client would get: 200, 400, 401 and 413. The token from the first call is passed to
 * the later ones.
 */
#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::AuthRequest;
using backend_test::TestBackend;

// The in-process entry the body fuzzing uses goes through the same routes and checks as the socket.
TEST(DirectHandle, RunsTheRoutesWithoutASocket) {
    TestBackend b({}, false);
    auto& server = b.server();
    auto auth = server.Handle("POST", "/auth", AuthRequest("device-1", "1").dump());
    ASSERT_EQ(auth.status, 200) << auth.body;
    const std::string token = nlohmann::json::parse(auth.body)["accessToken"];
    EXPECT_EQ(server.Handle("GET", "/profile", "", token).status, 200);
    EXPECT_EQ(server.Handle("GET", "/profile", "").status, 401);
    EXPECT_EQ(server.Handle("POST", "/preferences", "{not json", token).status, 400);
    EXPECT_EQ(server.Handle("GET", "/leaderboard?trackId=T&division=x", "", token).status, 400);
    // 5u << 20 is 5242880 blanks, over the default body limit, so size is refused before content.
    EXPECT_EQ(server.Handle("POST", "/preferences", std::string(5u << 20, ' '), token).status, 413);
}
