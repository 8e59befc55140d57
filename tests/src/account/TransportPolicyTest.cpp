#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/web/WebRequest.h"
#include "src/account/BackendSettings.h"
#include "src/account/TransportPolicy.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/account/AccountFixture.h"

namespace mx::test {
namespace {

TEST(TransportPolicy, PlainHttpOnlyToLoopbackAnyHostOverHttps) {
    struct Row {
        const char* url;
        bool allowed;
    } rows[] = {
        {"http://127.0.0.1:3011", true},
        {"http://127.0.0.1:3011/profile?x=1", true},
        {"http://127.8.9.10", true},
        {"HTTP://LOCALHOST:80/auth", true},
        {"http://[::1]:3011/auth", true},
        {"http://[::ffff:127.0.0.1]:1/", true},
        {"https://accounts.example.com/auth", true},
        {"https://10.0.0.5:3011", true},
        {"http://accounts.example.com:3011/auth", false},
        {"http://10.0.0.5:3011", false},
        {"http://[::2]:3011", false},
        {"http://127.0.0.1.example.com/auth", false},
        {"http://127.0.0.1:3011@example.com/auth", false},
        {"http://127.0.0.1\\@example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://2130706433/", false},  // other spellings of loopback are not guessed at
        {"ftp://127.0.0.1/", false},
        {"/profile", false},  // the game-service base not yet assigned
        {"", false},
        {"http://127.0.0.1 /", false},
    };
    for (const Row& row : rows) {
        std::string reason;
        EXPECT_EQ(TransportPolicy::AllowsCredentials(row.url, &reason), row.allowed) << row.url;
        EXPECT_EQ(reason.empty(), row.allowed) << row.url;
    }
}

class InsecureAddresses : public AccountFixture {};

TEST_F(InsecureAddresses, AccountCallsToAPlainHttpRemoteHostAreRefusedBeforeSending) {
    BackendSettings remote;
    remote.accountHost = "accounts.example.com";
    BackendSettings::Set(remote);
    engine::LogCapture log;
    bool called = false;
    client_->Auth(R"({"deviceHash":"x"})", [&](const engine::web::WebRequest&) { called = true; });
    client_->GetServicesList([&](const std::string&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "request.error: plain HTTP to 'accounts.example.com' refused"));
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(InsecureAddresses, AGameServiceAddressThatWouldCarryTheTokenInTheClearIsNotTaken) {
    int raised = 0;
    auto listener = EventManager::Instance().AddListener<GameServiceUrlRecieved>(
        EventManager::EventDelegate<GameServiceUrlRecieved>::Lambda([&](const GameServiceUrlRecieved&) { ++raised; }));
    engine::LogCapture log;
    ProfileServerCommands::AssignGameServiceUrl("http://games.example.com:3011");
    EXPECT_EQ(ProfileServerCommands::_сonnectionServerGame, base_);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Game-service address refused"));

    // Even a base set around the check is refused at send time.
    client_->SetToken("t");
    ProfileServerCommands::_сonnectionServerGame = "http://games.example.com:3011";
    bool called = false;
    client_->GetCurrencies([&](const std::string&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EventManager::Instance().RemoveListener(listener);
}

TEST(BackendSettings, DefaultsAreTheLoopbackBackendAndAFileMayOverrideThem) {
    BackendSettings defaults;
    EXPECT_EQ(defaults.AccountServiceBase(), "http://127.0.0.1:3011");
    EXPECT_EQ(defaults.geoLocationBase, "http://127.0.0.1:3011");

    BackendSettings read;
    std::string error;
    ASSERT_TRUE(BackendSettings::FromJson(
        R"({"accountScheme":"https","accountHost":"a.example.com","accountPort":443})", read, error))
        << error;
    EXPECT_EQ(read.AccountServiceBase(), "https://a.example.com:443");
    EXPECT_EQ(read.geoLocationBase, "http://127.0.0.1:3011") << "missing keys keep their defaults";
    BackendSettings untouched;
    EXPECT_FALSE(BackendSettings::FromJson(R"({"accountPort":70000})", untouched, error));
    EXPECT_FALSE(BackendSettings::FromJson("not json", untouched, error));
    EXPECT_EQ(untouched.accountPort, 3011);
}

}  // namespace
}  // namespace mx::test
