// The SDK stand-ins behave as the real SDKs do from the game's side, callbacks included.
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/sdk/InLevelAdPlacement.h"
#include "engine/sdk/InLevelAdsService.h"
#include "engine/sdk/LocalAppleAuthManager.h"
#include "engine/sdk/LocalFacebookSdk.h"
#include "engine/sdk/LocalGoogleSignIn.h"
#include "engine/sdk/LocalPushMessaging.h"
#include "engine/sdk/LocalVideoAds.h"
#include "engine/sdk/SdkSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

// Drives the local sign-in, push and ad SDKs with fixed identities and checks when each callback
// arrives and what it carries. Settings live in one shared SdkSettings, so a test edits a copy,
// sets it and only then creates the object or starts the request that should see it. Answers come
// by three routes: on a runtime step for Facebook and the ads, inside Update for Apple, and on a
// worker thread for Google and push, where WaitIdle must come before the results are read.
SdkSettings TestIdentities() {
    SdkSettings s;
    s.facebook.userId = "fb-test-1";
    s.facebook.name = "Test Rider";
    s.facebook.email = "rider@example.test";
    s.facebook.accessToken = "fb-token-secret";
    s.apple.userId = "apple-test-1";
    s.apple.identityToken = "apple-token-secret";
    s.apple.email = "apple@example.test";
    s.google.webClientId = "client-1";
    s.google.userId = "g-test-1";
    s.google.idToken = "google-token-secret";
    s.google.email = "g@example.test";
    s.push.token = "push-token-secret";
    s.videoAds.gameId = "12345";
    return s;
}

class Sdk : public ::testing::Test {
protected:
    // The runtime is already built when SetUp runs; the SDK objects are created later, in the test
    // bodies, and so find these identities.
    void SetUp() override { SdkSettings::Set(TestIdentities()); }
    void TearDown() override {
        // All the tokens used in these tests contain the word secret, so one search covers them.
        // The identities must keep to that for the check to mean anything.
        EXPECT_FALSE(log.Contains("secret")) << "tokens never reach the log";
        SdkSettings::Reset();
    }
    // Declared before rt, so it is built first and destroyed last and outlives the runtime.
    LogCapture log{true};
    Runtime rt;
};

TEST_F(Sdk, FacebookInitLoginGraphAndLogout) {
    LocalFacebookSdk fb;
    bool initDone = false;
    // The callback captures a local by reference, so the step that runs it has to happen while the
    // test is still in scope.
    fb.Init([&] { initDone = true; });
    EXPECT_FALSE(initDone) << "completion comes on a later frame";
    rt.Step(0.02f);
    ASSERT_TRUE(initDone);
    EXPECT_TRUE(fb.IsInitialized());
    EXPECT_FALSE(fb.IsLoggedIn());

    // The optional stays empty until the callback runs, which lets the test tell no answer from a
    // bad one.
    std::optional<FacebookLoginResult> login;
    fb.LogInWithReadPermissions({"public_profile", "email"}, [&](const FacebookLoginResult& r) { login = r; });
    rt.Step(0.02f);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->Cancelled);
    ASSERT_TRUE(login->AccessToken);
    EXPECT_EQ(login->AccessToken->TokenString, "fb-token-secret");
    EXPECT_TRUE(fb.IsLoggedIn());

    std::optional<FacebookGraphResult> graph;
    fb.API("/me?fields=id,name,email", HttpMethod::GET, [&](const FacebookGraphResult& r) { graph = r; });
    rt.Step(0.02f);
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->Error.empty());
    EXPECT_EQ(graph->ResultDictionary.value("email", ""), "rider@example.test");
    // RawResult is the JSON text and ResultDictionary the parsed form; one field is checked in
    // each.
    EXPECT_EQ(nlohmann::json::parse(graph->RawResult).value("id", ""), "fb-test-1");

    fb.LogOut();
    EXPECT_FALSE(fb.CurrentAccessToken());
    // Without the reset, the answer from the earlier call would satisfy the check below.
    graph.reset();
    fb.API("me?fields=id,name", HttpMethod::GET, [&](const FacebookGraphResult& r) { graph = r; });
    rt.Step(0.02f);
    ASSERT_TRUE(graph);
    // After logging out, a request is still answered on the next step, but with Error filled in.
    EXPECT_FALSE(graph->Error.empty());
}

TEST_F(Sdk, FacebookCancelFailedInitAndRestoredLogin) {
    SdkSettings s = TestIdentities();
    // The flag is set before the SDK object is created, as the later stages of this test do too.
    s.facebook.cancelLogin = true;
    SdkSettings::Set(s);
    LocalFacebookSdk fb;
    fb.Init({});
    rt.Step(0.02f);
    std::optional<FacebookLoginResult> login;
    fb.LogInWithReadPermissions({"email"}, [&](const FacebookLoginResult& r) { login = r; });
    rt.Step(0.02f);
    ASSERT_TRUE(login);
    // A cancelled login still calls back, so the caller must look at Cancelled and not take the
    // call itself as success.
    EXPECT_TRUE(login->Cancelled);
    EXPECT_FALSE(fb.IsLoggedIn());

    s.facebook.cancelLogin = false;
    s.facebook.restoreLogin = true;
    SdkSettings::Set(s);
    LocalFacebookSdk restored;
    restored.Init({});
    rt.Step(0.02f);
    // No login call was made on this object: initialising it was enough to bring the session back.
    EXPECT_TRUE(restored.IsLoggedIn()) << "a login kept from an earlier run";

    s.facebook.initSucceeds = false;
    SdkSettings::Set(s);
    LocalFacebookSdk broken;
    bool called = false;
    broken.Init([&] { called = true; });
    rt.Step(0.02f);
    // A failed initialisation calls back as well, so only IsInitialized tells the two outcomes
    // apart.
    EXPECT_TRUE(called);
    EXPECT_FALSE(broken.IsInitialized());
}

TEST_F(Sdk, AppleCredentialStatesLoginNonceAndRevokeRunInsideUpdate) {
    ASSERT_TRUE(AppleAuth::IsCurrentPlatformSupported());
    LocalAppleAuthManager apple;
    std::string revokedWith;
    // This registration stays in place for the whole test and is used only at the end.
    apple.SetCredentialsRevokedCallback([&](const std::string& r) { revokedWith = r; });
    std::optional<CredentialState> state;
    apple.GetCredentialState("apple-test-1", [&](CredentialState s) { state = s; }, {});
    EXPECT_FALSE(state) << "nothing happens until the manager is pumped";
    apple.Update();
    EXPECT_EQ(state, CredentialState::Authorized);
    // The id is compared with the configured user, so any other one comes back as NotFound.
    apple.GetCredentialState("someone-else", [&](CredentialState s) { state = s; }, {});
    apple.Update();
    EXPECT_EQ(state, CredentialState::NotFound);

    std::optional<AppleIDCredential> cred;
    AppleAuthLoginArgs args{LoginOptions::IncludeFullName | LoginOptions::IncludeEmail, "device-nonce", ""};
    // The credential arrives as a pointer, so the callback copies it to have it after Update
    // returns.
    apple.LoginWithAppleId(args, [&](const AppleIDCredential* c) { cred = *c; }, {});
    apple.Update();
    ASSERT_TRUE(cred);
    // The identity token is a run of bytes, not a string, and has to be converted to be compared.
    EXPECT_EQ(std::string(cred->IdentityToken.begin(), cred->IdentityToken.end()), "apple-token-secret");
    EXPECT_EQ(cred->Email, "apple@example.test");
    EXPECT_EQ(apple.lastNonce(), "device-nonce");
    // Cleared so that the second login has to deliver a credential of its own.
    cred.reset();
    apple.LoginWithAppleId(args, [&](const AppleIDCredential* c) { cred = *c; }, {});
    apple.Update();
    ASSERT_TRUE(cred);
    // The game has to keep the address from the first login, since a later one leaves Email empty.
    EXPECT_FALSE(cred->Email) << "the e-mail is shared on the first authorization only";

    // The join makes sure the revocation has been handed over before the next Update looks for it.
    std::thread([&] { apple.SimulateRevoke("user removed the app"); }).join();
    apple.Update();
    EXPECT_EQ(revokedWith, "user removed the app");
}

TEST_F(Sdk, AppleLoginAndStateErrors) {
    SdkSettings s = TestIdentities();
    // With no identity token to give out, a login ends in the error callback with Canceled.
    s.apple.identityToken.clear();
    s.apple.credentialState = "Error";
    SdkSettings::Set(s);
    LocalAppleAuthManager apple;
    std::optional<AppleError> loginErr, stateErr;
    apple.LoginWithAppleId(
        {}, [](const AppleIDCredential*) { FAIL(); }, [&](const AppleError& e) { loginErr = e; });
    apple.GetCredentialState(
        "apple-test-1", [](CredentialState) { FAIL(); }, [&](const AppleError& e) { stateErr = e; });
    // A single Update answers both pending requests.
    apple.Update();
    ASSERT_TRUE(loginErr);
    EXPECT_EQ(loginErr->GetAuthorizationErrorCode(), AuthorizationErrorCode::Canceled);
    EXPECT_TRUE(stateErr);
}

// The game's pattern: the continuation (on a worker) writes the result, then raises an
// atomic flag; the main thread picks it up in a later frame.
class GoogleHandOff : public MonoBehaviour {
public:
    void Update() override {
        // The exchange reads and clears the flag in one step, so each raise is handled once. Its
        // acquire pairs with the worker's release store and makes the token written before it
        // visible here.
        if (doIt.exchange(false, std::memory_order_acquire)) {
            handledOnMain = std::this_thread::get_id() == mainThread;
            ++completed;
        }
        if (doReset.exchange(false, std::memory_order_acquire)) ++resets;
    }
    // The flags and the result are static so that the worker's continuation needs no pointer to
    // the component.
    static inline std::atomic<bool> doIt{false};
    static inline std::atomic<bool> doReset{false};
    // A plain string is enough because it is written before doIt is raised and read after that.
    static inline std::string token;
    static inline std::thread::id continuationThread;
    // Taken when the component is created, which happens on the thread that later steps the
    // runtime.
    std::thread::id mainThread = std::this_thread::get_id();
    bool handledOnMain = false;
    int completed = 0;
    int resets = 0;
};

TEST_F(Sdk, GoogleSignInCompletesOnAWorkerAndIsHandedToTheMainThread) {
    LocalGoogleSignIn google;
    // The configuration has to be in place before SignIn, which checks the client id against the
    // settings.
    GoogleSignIn::SetConfiguration({"client-1", true, true, false, false});
    GameObject* go = GameObject::Create("TestGoogle");
    auto* hand = go->AddComponent<GoogleHandOff>();
    auto task = google.SignIn();
    task->ContinueWith([](const GoogleSignInTask& t) {
        GoogleHandOff::continuationThread = std::this_thread::get_id();
        // The outcome is checked first, since only a completed task has a result to read.
        if (t.IsFaulted() || t.IsCanceled()) {
            GoogleHandOff::doReset.store(true, std::memory_order_release);
            return;
        }
        GoogleHandOff::token = t.Result().IdToken;
        // The flag must be raised last: raised before the token is written, it would let the main
        // thread read a half-written string.
        GoogleHandOff::doIt.store(true, std::memory_order_release);
    });
    // Once the worker is idle, continuationThread can be read here without a lock.
    google.WaitIdle();
    EXPECT_NE(GoogleHandOff::continuationThread, std::this_thread::get_id());
    EXPECT_EQ(hand->completed, 0) << "nothing reaches the game before its next frame";
    // The step runs the component's Update, which picks up the flag.
    rt.Step(0.02f);
    EXPECT_EQ(hand->completed, 1);
    EXPECT_TRUE(hand->handledOnMain);
    EXPECT_EQ(GoogleHandOff::token, "google-token-secret");
    EXPECT_TRUE(google.signedIn());
    google.SignOut();
    google.Disconnect();
    EXPECT_FALSE(google.signedIn());
    // SignOut does not count as a disconnect, so the total is one.
    EXPECT_EQ(google.disconnects(), 1);
}

TEST_F(Sdk, GoogleCancelledFaultedAndWrongClientId) {
    struct Case {
        const char* result;
        const char* clientId;
        GoogleSignInTask::State expected;
    };
    // The third case asks for a completed result, but its client id differs from the configured
    // client-1, and that alone makes the task fail.
    const Case cases[] = {{"cancelled", "client-1", GoogleSignInTask::State::Canceled},
                          {"faulted", "client-1", GoogleSignInTask::State::Faulted},
                          {"completed", "other-client", GoogleSignInTask::State::Faulted},
                          {"completed", "client-1", GoogleSignInTask::State::Completed}};
    for (const auto& c : cases) {
        SdkSettings s = TestIdentities();
        s.google.result = c.result;
        SdkSettings::Set(s);
        GoogleSignIn::SetConfiguration({c.clientId, true, true, false, false});
        LocalGoogleSignIn google;
        auto task = google.SignIn();
        std::atomic<int> calls{0};
        task->ContinueWith([&](const GoogleSignInTask&) { ++calls; });
        // The continuation refers to calls, which is destroyed at the end of each pass, so the
        // worker has to be idle before then.
        google.WaitIdle();
        EXPECT_EQ(task->state(), c.expected) << c.result << " " << c.clientId;
        EXPECT_EQ(calls.load(), 1);
        if (c.expected == GoogleSignInTask::State::Faulted) {
            ASSERT_TRUE(task->Exception());
        }
        // A continuation added after the end still runs, once, on a worker.
        task->ContinueWith([&](const GoogleSignInTask&) { ++calls; });
        google.WaitIdle();
        EXPECT_EQ(calls.load(), 2);
    }
}

TEST_F(Sdk, PushTokenAndMessagesArriveOnAnyThread) {
    LocalPushMessaging push;
    std::mutex m;
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    push.AddTokenReceived([&](const std::string& t) {
        // The handlers may run on a worker thread, so they share one mutex for both lists.
        std::lock_guard l(m);
        tokens.push_back(t);
    });
    const auto msgId = push.AddMessageReceived([&](const PushMessage& msg) {
        std::lock_guard l(m);
        senders.push_back(msg.From);
    });
    push.WaitIdle();
    // The configured token arrives without being asked for, once a handler is added. WaitIdle has
    // returned, so the list is read here without the lock.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], "push-token-secret");
    push.SimulateToken("rotated-secret");
    PushMessage msg;
    msg.From = "/topics/news";
    push.SimulateMessage(msg);
    push.WaitIdle();
    // One token from the start and one from the rotation.
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(senders, std::vector<std::string>{"/topics/news"});
    // The id returned when the handler was added is what removes it; the next message leaves the
    // list at one entry.
    push.Remove(msgId);
    push.SimulateMessage(msg, false);
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(Sdk, VideoAdsReadinessAndResultsOnTheMainThread) {
    SdkSettings s = TestIdentities();
    s.videoAds.readyAfterSeconds = 0.5f;
    s.videoAds.placements = {{"rewardedVideo", "Skipped"}, {"video", "Finished"}};
    SdkSettings::Set(s);
    LocalVideoAds ads;
    // A game id other than the configured one is refused with an error, and a later call with the
    // right one still works.
    ads.Initialize("wrong", false);
    EXPECT_FALSE(ads.isInitialized());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    ads.Initialize("12345", false);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_FALSE(ads.IsReady("video"));
    // Ads become ready 0.5 seconds after Initialize, so 0.6 is enough.
    rt.RunFor(0.6f);
    EXPECT_TRUE(ads.IsReady("video"));
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    // Only placements named in the settings become ready, and banner is not among them.
    EXPECT_FALSE(ads.IsReady("banner"));

    std::vector<ShowResult> results;
    ads.Show("rewardedVideo", {[&](ShowResult r) { results.push_back(r); }, ""});
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(ads.IsReady("video")) << "nothing is ready while an ad shows";
    // The result comes on this step, which also ends the first ad and frees the SDK to show the
    // next.
    rt.Step(0.02f);
    ads.Show("video", {[&](ShowResult r) { results.push_back(r); }, ""});
    rt.Step(0.02f);
    // An unknown placement still calls back, with Failed, and is left out of shown().
    ads.Show("banner", {[&](ShowResult r) { results.push_back(r); }, ""});
    rt.Step(0.02f);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished, ShowResult::Failed}));
    EXPECT_EQ(ads.shown(), (std::vector<std::string>{"rewardedVideo", "video"}));
}

TEST_F(Sdk, InLevelPlacementsReportLoadSuccessOrFailure) {
    SdkSettings s = TestIdentities();
    s.inLevelAds.loadDelaySeconds = 0.1f;
    SdkSettings::Set(s);
    GameObject* go = GameObject::Create("Billboard");
    // Added before the banner, which takes the renderer on its own object as its surface and
    // switches it off.
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto* banner = go->AddComponent<InLevelBanner>();
    int ok = 0, failed = 0;
    banner->onLoadSuccess.Add([&] { ++ok; });
    banner->onLoadFailure.Add([&] { ++failed; });
    EXPECT_EQ(banner->placementRenderer(), renderer);
    EXPECT_FALSE(renderer->enabled()) << "the ad surface waits for the game to show it";
    EXPECT_EQ(banner->adType(), InLevelAdType::Banner);
    rt.Step(0.05f);
    EXPECT_EQ(ok, 0);
    // The time adds up to 0.15 seconds, past the 0.1 second delay, where the first step had
    // reached only 0.05.
    rt.Step(0.1f);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(banner->isLoaded());

    s.inLevelAds.loadSucceeds = false;
    // Set before the video is added, so its load fails; the banner has already loaded and is not
    // affected.
    SdkSettings::Set(s);
    GameObject* tv = GameObject::Create("TV");
    auto* video = tv->AddComponent<InLevelVideo>();
    video->onLoadFailure.Add([&] { ++failed; });
    rt.RunFor(0.2f);
    // Both placements add to the same counter, so one means the banner reported no failure.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(video->isLoaded());
}

// A network that serves content paints the placement before it answers: the banner keeps waiting for the
// game to show it, the video plays by itself; with nothing to serve the load fails.
TEST_F(Sdk, InLevelPlacementsGetTheServedContentOrFailWithoutIt) {
    SdkSettings s = TestIdentities();
    s.inLevelAds.loadDelaySeconds = 0.0f;
    SdkSettings::Set(s);
    // The tests only compare the pointer, so a material without a shader will do.
    auto served = std::make_shared<Material>(std::shared_ptr<Shader>());
    bool haveVideo = true;
    // The callback holds references to served and haveVideo, so changing haveVideo later changes
    // its answer.
    InLevelAdsService::SetContent([&](InLevelAdType type) -> std::shared_ptr<Material> {
        return type == InLevelAdType::Video && !haveVideo ? nullptr : served;
    });
    GameObject* board = GameObject::Create("Billboard");
    auto* boardRenderer = board->AddComponent<MeshRenderer>();
    auto* banner = board->AddComponent<InLevelBanner>();
    GameObject* tv = GameObject::Create("TV");
    auto* tvRenderer = tv->AddComponent<MeshRenderer>();
    auto* video = tv->AddComponent<InLevelVideo>();
    // Even with no delay the load is answered on a step and not inside AddComponent, which leaves
    // time to add handlers.
    rt.Step(0.02f);
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_EQ(boardRenderer->sharedMaterial(), served);
    EXPECT_FALSE(boardRenderer->enabled());
    EXPECT_TRUE(video->isLoaded());
    EXPECT_TRUE(tvRenderer->enabled());

    haveVideo = false;
    int failed = 0;
    GameObject* other = GameObject::Create("OtherTV");
    other->AddComponent<MeshRenderer>();
    auto* empty = other->AddComponent<InLevelVideo>();
    empty->onLoadFailure.Add([&] { ++failed; });
    rt.Step(0.02f);
    // The content callback is shared and refers to locals of this test, so it must be removed
    // before they go out of scope.
    InLevelAdsService::SetContent(nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(empty->isLoaded());
}

TEST(SdkSettingsFile, ReadsKnownKeysAndFallsBackOnBadText) {
    SdkSettings s;
    ASSERT_TRUE(SdkSettings::FromJson(R"({"facebook": {"userId": "7", "accessToken": "t"},
                                          "videoAds": {"placements": {"video": "Skipped"}}, "unknown": 1})",
                                      s));
    EXPECT_EQ(s.facebook.userId, "7");
    EXPECT_EQ(s.videoAds.placements.size(), 1u);
    // A key that the text leaves out keeps its default, and an unknown one is ignored.
    EXPECT_TRUE(s.facebook.initSucceeds);
    LogCapture log;
    SdkSettings bad;
    // Filled in beforehand to show that bad text resets the settings to their defaults instead of
    // leaving old values behind.
    bad.facebook.userId = "x";
    EXPECT_FALSE(SdkSettings::FromJson("{oops", bad));
    EXPECT_TRUE(bad.facebook.userId.empty());
}

}  // namespace
}  // namespace engine
