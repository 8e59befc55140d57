/*
 * Checks the config, status, news, metrics, email and push endpoints of a TestBackend, mostly by
 * comparing the JSON answers with exact keys and values. Some state is set directly on the server
 * object, such as the running flag and the news items, and then read back through requests. Player
 * data goes in through posts that carry a session token.
 */
#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::Keys;
using backend_test::TestBackend;

TEST(NoticeService, ConfigNamesThisServerAsTheCdnHost) {
    backend::BackendOptions options;
    options.service_config = {{"content", {{"mx_main_json", 3}}}, {"tips", {"tip"}}};
    TestBackend b(options);
    auto config = b.Get("/config");
    ASSERT_EQ(config.status, 200);
    // Disciplines and bikes are not in the options, yet their keys are still answered; bikes comes
    // back as null.
    EXPECT_EQ(Keys(config.json), (std::vector<std::string>{"content", "tips", "disciplines", "bikes", "downloadHost"}));
    EXPECT_EQ(config.json["downloadHost"], "http://127.0.0.1:" + std::to_string(b.port()));
    EXPECT_EQ(config.json["content"]["mx_main_json"], 3);
    EXPECT_TRUE(config.json["bikes"].is_null());
}

TEST(NoticeService, StatusReportsMaintenance) {
    TestBackend b;
    EXPECT_EQ(b.Get("/status").json, (nlohmann::ordered_json{{"success", true}, {"running", true}}));
    b.server().SetRunning(false);
    auto down = b.Get("/status");
    // Maintenance is told by the running flag alone; the request itself still succeeds with 200.
    EXPECT_EQ(down.status, 200);
    EXPECT_FALSE(down.json["running"]);
}

TEST(NoticeService, NewsComeNewestFirstWithoutArchivedItems) {
    TestBackend b;
    auto s = b.Authorize("d");
    const auto first = b.server().AddNews({"Old", "sub", "body", "", 1000, false});
    // The archived item's time, 1500, lies between the other two, so it would appear in the middle
    // if it were not left out.
    b.server().AddNews({"Hidden", "", "", "", 1500, true});
    const auto second = b.server().AddNews({"New", "sub2", "body2", "https://example.invalid/x", 2000, false});
    ASSERT_GT(first, 0);
    auto news = b.Get("/news", s.token);
    ASSERT_EQ(news.status, 200);
    ASSERT_EQ(news.json["news"].size(), 2u);
    EXPECT_EQ(news.json["news"][0]["id"], second);
    EXPECT_EQ(Keys(news.json["news"][0]),
              (std::vector<std::string>{"id", "title", "subtitle", "body", "link", "dt", "archived"}));
    EXPECT_EQ(news.json["news"][1]["title"], "Old");
}

TEST(NoticeService, MetricsCountPerPlayerByOperation) {
    TestBackend b;
    auto s = b.Authorize("d");
    auto other = b.Authorize("e");
    // The calls below build on one another: 0 + 1 = 1, then 2, then 2 - 5 = -3, so a counter may
    // go below zero. Their order matters.
    auto post = [&](const std::string& assign, int value, const std::string& token) {
        return b.Post("/metrics",
                      nlohmann::ordered_json{{"eventType", "Won"}, {"assignType", assign}, {"value", value}}, token);
    };
    EXPECT_EQ(post("inc", 1, s.token).json["metrics"]["value"], 1);
    EXPECT_EQ(post("inc", 1, s.token).json["metrics"]["value"], 2);
    EXPECT_EQ(post("dec", 5, s.token).json["metrics"]["value"], -3);
    auto set = post("set", 9, s.token);
    EXPECT_EQ(Keys(set.json), (std::vector<std::string>{"success", "metrics"}));
    EXPECT_EQ(set.json["metrics"],
              (nlohmann::ordered_json{{"eventType", "Won"}, {"value", 9}, {"profileId", s.user_id}}));
    // The second player starts from zero although the first one's counter for the same event
    // stands at 9.
    EXPECT_EQ(post("inc", 1, other.token).json["metrics"]["value"], 1);
    EXPECT_EQ(post("add", 1, s.token).status, 400);
}

TEST(NoticeService, EmailAndPushRegistrationValidateTheirBodies) {
    TestBackend b;
    auto s = b.Authorize("d");
    EXPECT_EQ(b.Post("/email", R"({"email":"rider@example.invalid","type":"google"})", s.token).status, 200);
    // Each refused body has a single fault: here the type, next the address.
    EXPECT_EQ(b.Post("/email", R"({"email":"rider@example.invalid","type":"myspace"})", s.token).status, 400);
    EXPECT_EQ(b.Post("/email", R"({"email":"no-at-sign","type":"apple"})", s.token).status, 400);
    EXPECT_EQ(b.Post("/push_id", R"({"notification_id":"push-token"})", s.token).status, 200);
    EXPECT_EQ(b.Post("/push_id", R"({"notification_id":""})", s.token).status, 400);
    // Searching for the start of the address also catches a partly logged one, after accepted and
    // refused posts alike.
    for (const auto& line : b.log_lines) EXPECT_EQ(line.find("rider@"), std::string::npos) << "no e-mail in the log";
}
