/*
 * Tests three services that work next to the account client: registering the push token, sending
 * metric counts and looking up the player's country. Push registration and metrics go through the
 * client and so need its token, while the country lookup runs as a routine on any component and
 * keeps its result in static state. Push and metric calls can come from other threads, so these
 * tests wait for those threads first and then pump the main one. Log captures stand in for
 * callbacks where a service reports its outcome just by logging.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/root/GameRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/sdk/LocalPushMessaging.h"
#include "engine/ui/Button.h"
#include "src/account/CloudMessagesService.h"
#include "src/account/GeoCountry.h"
#include "src/account/MetricsManager.h"
#include "src/account/MetricsObserver.h"
#include "src/frame/AllServiceBootstrap.h"
#include "src/frame/AllServices.h"
#include "tests/src/account/AccountFixture.h"

namespace mx::test {
namespace {

// A component to run step routines on, as the profile manager does.
class Runner : public engine::MonoBehaviour {};

class PushRegistration : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        auto messaging = std::make_unique<engine::LocalPushMessaging>();
        // The raw pointer is taken before ownership moves to PushMessaging, so the tests can still
        // drive the local messaging object.
        push_ = messaging.get();
        engine::PushMessaging::SetInstance(std::move(messaging));
    }
    void TearDown() override {
        // The order matters: the service goes first, then the push threads are drained, and then
        // the messaging object is replaced, which ends the life of what push_ points to. The base
        // fixture comes down last.
        service_.reset();
        push_->WaitIdle();
        engine::PushMessaging::SetInstance(std::make_unique<engine::LocalPushMessaging>());
        AccountFixture::TearDown();
    }
    // Not owned here; usable from SetUp until TearDown installs a new instance.
    engine::LocalPushMessaging* push_ = nullptr;
    std::unique_ptr<CloudMessagesService> service_;
};

TEST_F(PushRegistration, WithoutATokenNothingIsSent) {
    service_ = std::make_unique<CloudMessagesService>();
    // The account token is set, so the missing push token is the one reason left for nothing being
    // sent.
    client_->SetToken("t");
    engine::LogCapture log;
    service_->SendVapID();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "VAP ID sending result: No VapID. ERROR"));
    // A missing push token is logged as an ordinary message and not as an error.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "VapID"));
    EXPECT_TRUE(server_->Requests("/push_id").empty());
}

TEST_F(PushRegistration, TheLastTokenFromThePushThreadsIsSentAndNeverLogged) {
    service_ = std::make_unique<CloudMessagesService>();
    client_->SetToken("t");
    engine::LogCapture log;
    // Many tokens race in from the service's threads while the main thread reads.
    for (int i = 0; i < 20; ++i) push_->SimulateToken("PUSH-SECRET-" + std::to_string(i), true);
    // Without this wait one of the twenty racing tokens could be stored after the final one and be
    // sent in its place.
    push_->WaitIdle();
    push_->SimulateToken("PUSH-SECRET-final", true);
    push_->WaitIdle();
    push_->SimulateMessage({"sender-7", "m1", {}, "Hi", "Body"}, true);
    push_->WaitIdle();
    server_->Script("POST", "/push_id", Answer(200, R"({"success":true})"));
    service_->SendVapID();
    // SendVapID offers no callback, so the logged status is the sign that the reply has arrived.
    ASSERT_TRUE(Pump([&] { return log.Contains("VAP ID sending result: 200"); }));
    auto sent = server_->LastRequest("/push_id", "POST");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->body, R"({"notification_id":"PUSH-SECRET-final"})");
    EXPECT_TRUE(log.Contains("Received a new message from: sender-7"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("PUSH-SECRET"), std::string::npos) << line.text;
}

TEST_F(PushRegistration, TheBootstrapRegistersTheServiceAndEventsAfterItIsGoneAreHarmless) {
    root::GameRoot::ComposeSubsystems({root::Subsystem::Account});
    AllServiceBootstrap::RegisterAll();
    // The container holds the service and this pointer merely borrows it, so it must not be used
    // after Release below.
    auto* registered = AllServices::Container().Single<CloudMessagesService>();
    ASSERT_NE(registered, nullptr);
    push_->SimulateToken("from-the-sdk", true);
    push_->WaitIdle();
    client_->SetToken("t");
    registered->SendVapID();
    ASSERT_TRUE(Pump([&] { return server_->LastRequest("/push_id").has_value(); }));
    EXPECT_EQ(server_->LastRequest("/push_id")->body, R"({"notification_id":"from-the-sdk"})");

    root::GameRoot::Release();  // the service goes
    // The messaging object outlives the service, so late events still come in. There is nothing to
    // compare afterwards: the test passes if they are handled without a crash.
    push_->SimulateToken("late", true);
    push_->SimulateMessage({"sender", "m", {}, "", ""}, true);
    push_->WaitIdle();
}

class Metrics : public AccountFixture {};

// A 200 is not enough for success: a reply with success false or with no text counts as a failure,
// just like a 500.
TEST_F(Metrics, CountsAreSentByNameAndFailedRepliesAreLogged) {
    client_->SetToken("t");
    auto* metrics = MetricsManager::Instance();
    ASSERT_NE(metrics, nullptr);
    struct Row {
        int status;
        const char* reply;
        bool failure;
    } rows[] = {{200, R"({"success":true,"metrics":{"eventType":"e","value":1,"profileId":1}})", false},
                {200, R"({"success":false})", true},
                {200, "", true},
                {500, "down", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        server_->Script("POST", "/metrics", Answer(row.status, row.reply), 1);
        // A new capture for each row keeps the previous row's "Metric sent" line from ending the
        // wait too early.
        engine::LogCapture log;
        metrics->SetMetrics("GameplayMode_MX", AssignTypes::set, 3);
        // This line is logged for failed replies too, so it marks the end of the exchange; the
        // separate error line tells failure from success.
        ASSERT_TRUE(Pump([&] { return log.Contains("Metric sent: GameplayMode_MX"); }));
        EXPECT_EQ(log.Contains(engine::LogType::Error, "Metrics not sent"), row.failure);
        EXPECT_EQ(server_->LastRequest("/metrics")->body,
                  R"({"eventType":"GameplayMode_MX","assignType":"set","value":3})");
    }
}

TEST_F(Metrics, BeforeAuthorizationTheCountIsDroppedSilently) {
    engine::LogCapture log;
    MetricsManager::Instance()->SetMetrics("Won", AssignTypes::inc, 1);
    // No log line or callback is due for a dropped count, so the test lets the runtime settle and
    // then checks that nothing was sent.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(server_->Requests("/metrics").empty());
    EXPECT_FALSE(log.Contains("Metric sent"));
}

TEST_F(Metrics, ACountFromAnotherThreadIsSentFromTheMainThread) {
    client_->SetToken("t");
    auto* metrics = MetricsManager::Instance();
    std::thread other([metrics] { metrics->SetMetrics("PlayerWhip", AssignTypes::inc, 1); });
    // The thread has ended before anything is pumped, so the count must have been queued for the
    // main thread and cannot depend on the caller still running.
    other.join();
    ASSERT_TRUE(Pump([&] { return server_->LastRequest("/metrics").has_value(); }));
    EXPECT_EQ(server_->LastRequest("/metrics")->body, R"({"eventType":"PlayerWhip","assignType":"inc","value":1})");
}

TEST_F(Metrics, AnObserverCountsEachClickOfItsButton) {
    client_->SetToken("t");
    auto* go = engine::GameObject::Create("ShopButton");
    auto* button = go->AddComponent<engine::Button>();
    auto* observer = go->AddComponent<MetricsObserver>();
    // The fields are set before the step below, and the presses come after it, once the observer
    // has started.
    observer->_metricsType = "ShopOpen";
    observer->_assignType = AssignTypes::dec;
    observer->value = 2;
    runtime_->Step();  // Start
    button->Press();
    button->Press();
    // Each press sends its own request with value 2; the two are not merged into one with 4.
    ASSERT_TRUE(Pump([&] { return server_->Requests("/metrics").size() == 2; }));
    EXPECT_EQ(server_->LastRequest("/metrics")->body, R"({"eventType":"ShopOpen","assignType":"dec","value":2})");
}

class Country : public AccountFixture {};

TEST_F(Country, TheFirstLookupIsKeptForTheRunAndLaterCallsAnswerAtOnce) {
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    std::optional<GeoData> first;
    runner->StartCoroutine(GeoCountry::GetGeoData([&](const GeoData& g) { first = g; }));
    ASSERT_TRUE(Pump([&] { return first.has_value(); }));
    EXPECT_EQ(first->CountryCode, "US");
    EXPECT_EQ(first->City, "Springfield");
    EXPECT_EQ(first->Status, GeoData::SuccessResult);
    EXPECT_EQ(first->IpAddress, "127.0.0.1");

    std::optional<GeoData> second;
    runner->StartCoroutine(GeoCountry::GetGeoData([&](const GeoData& g) { second = g; }));
    // Nothing is pumped in between, so the stored answer must have reached the callback during
    // StartCoroutine itself.
    ASSERT_TRUE(second.has_value()) << "answered inside the call";
    EXPECT_EQ(second->CountryCode, "US");
    // Two lookups but a single request: the second was served from the kept result.
    EXPECT_EQ(server_->Requests("/json").size(), 1u);
}

TEST_F(Country, AFailedLookupCallsNothingAndTheNextOneTriesAgain) {
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    server_->Script("GET", "/json", Answer(500, "busy"), 1);
    engine::LogCapture log;
    bool called = false;
    runner->StartCoroutine(GeoCountry::GetGeoData([&](const GeoData&) { called = true; }));
    ASSERT_TRUE(Settle());
    // A caller gets no word of a failure, so it must not rely on the callback to continue.
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Geo Country Issue: "));
    // A failed lookup stores nothing, which is what lets the next call send a new request.
    EXPECT_FALSE(GeoCountry::PlayerGeoData().has_value());

    // Not a success status, yet readable: kept and handed over, the missing members null.
    server_->Script("GET", "/json", Answer(200, R"({"status":"fail","query":"10.0.0.1"})"), 1);
    std::optional<GeoData> got;
    runner->StartCoroutine(GeoCountry::GetGeoData([&](const GeoData& g) { got = g; }));
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    EXPECT_EQ(got->Status, "fail");
    EXPECT_FALSE(got->CountryCode.has_value());
    // One request for the failed lookup and one for the retry.
    EXPECT_EQ(server_->Requests("/json").size(), 2u);
}

}  // namespace
}  // namespace mx::test
