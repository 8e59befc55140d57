/*
 * Checks how an install gains a Facebook, Apple or Google identity, by driving the profile manager
 * against the local backend and reading back the recorded requests, the stored hashes and the log.
 * Two routes are covered: linking an identity to the authorized player (posts under "/link") and
 * signing in with a social token (posts under "/auth"). Most tests first finish a device
 * authorization, then fire a sign-in event or call the manager directly, and pump frames until the
 * state they wait for is reached. Replies the backend would not give by itself are scripted before
 * the call that meets them.
 */
#include <string>
#include <vector>

#include "engine/sdk/FacebookSdk.h"
#include "tests/src/account_profile/ProfileFixture.h"

namespace mx::test {
namespace {

class SocialLink : public ProfileFixture {
protected:
    // The authorized install, its player id and the bearer header it uses.
    ProfileManager* Authorized() {
        ProfileManager* manager = WakeProfileManager();
        // A fatal gtest assertion returns without a value, so a method that returns a pointer has
        // to use EXPECT. A failed authorization is recorded here and the caller still gets the
        // manager.
        EXPECT_TRUE(AuthorizeDevice(manager));
        return manager;
    }

    // Another player, on another phone, who owns the Facebook account behind `token`.
    std::int64_t SeedFacebookOwner(const std::string& token) {
        // The same account string goes to the social identity and to the player's facebook_id,
        // which is what ties the token to that player. Token "fb-token-of-owner-l" gives account
        // "account-of-fb-token-of-owner-l" on "phone-of-fb-token-of-owner-l", so different tokens
        // seed separate owners.
        const std::string account = "account-of-" + token;
        server_->SeedSocialIdentity(backend::SocialNetwork::Facebook, token, account);
        backend::PlayerSeed seed;
        seed.device_id = "phone-of-" + token;
        seed.device_hash = "owners-hash";
        seed.facebook_id = account;
        const backend::SeededPlayer owner = server_->SeedPlayer(seed);
        EXPECT_TRUE(owner.ok) << owner.error;
        return owner.player_id;
    }

    // Reads the newest recorded request to the path, and gives an empty string when there is none.
    std::string LastBearer(const std::string& path) const {
        const auto requests = Requests(path);
        return requests.empty() ? "" : requests.back().Header("Authorization");
    }
};

// The link is followed by a second authorization, and the assertions go through the two in that
// order: first the link request, then the "/auth" post that carries the social hash.
TEST_F(SocialLink, AFacebookSignInLinksTheAccountAndTheInstallThenAuthorizesWithTheSocialHash) {
    ProfileManager* manager = Authorized();
    const int me = *manager->UserId();
    // Read before the link, so that the later checks can show that linking sends this hash and
    // leaves the stored one unchanged.
    const std::string deviceHash = *engine::storage::SecureStorage::Get(PrefsKeys::DeviceHash);
    engine::SdkSettings sdk;
    sdk.facebook.userId = "alice-fb";
    sdk.facebook.accessToken = "fb-token-alice";
    // Set directly, because sdkSettings_ is only read by StartRun(), which has already run for
    // this test.
    engine::SdkSettings::Set(sdk);

    social_->SignInFacebook();
    // Waiting for the link alone would be too early: the authorization and sync that follow it
    // must also end before the "/auth" posts are counted.
    ASSERT_TRUE(Pump([&] { return manager->IsFbLinked() && manager->IsSyncEnded(); }));

    const auto link = Requests("/link/facebook", "POST");
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].status, 200);
    const auto body = Body(link[0]);
    EXPECT_EQ(body["accessToken"], "fb-token-alice");
    EXPECT_EQ(body["deviceHash"], deviceHash);
    EXPECT_EQ(body["socialAuthHash"], "");
    EXPECT_FALSE(body.contains("eraseData"));

    const std::optional<std::string> socialHash = engine::storage::SecureStorage::Get(PrefsKeys::SocHash);
    ASSERT_TRUE(socialHash && !socialHash->empty());
    const auto auth = Requests("/auth", "POST");
    // The first post is the device authorization made by Authorized(), the second is the one that
    // follows the link.
    ASSERT_EQ(auth.size(), 2u);
    EXPECT_EQ(Body(auth[1])["socialAuthHash"], *socialHash);
    EXPECT_EQ(Body(auth[1])["deviceHash"], "") << "once a social hash is kept, the device hash is not sent";
    EXPECT_EQ(engine::storage::SecureStorage::Get(PrefsKeys::DeviceHash), deviceHash) << "and stays kept";
    // The social hash belongs in the secure storage alone, so the plain preferences must not hold
    // a copy.
    EXPECT_FALSE(engine::storage::PlayerPrefs::HasKey(PrefsKeys::SocHash));
    EXPECT_EQ(*manager->UserId(), me);
    EXPECT_TRUE(manager->IsFirstAuth()) << "the next sync counts as a first authorization";
    EXPECT_TRUE(LogNeverShows("fb-token-alice"));
    EXPECT_TRUE(LogNeverShows(*socialHash));
}

TEST_F(SocialLink, AnAccountOfAnotherPlayerOffersLinkingAnywayOrSigningInAsThatPlayer) {
    struct Case {
        const char* name;
        bool left;
    };
    // Both choices run on one backend and one persistent folder, since Restart() keeps the two.
    // The steps up to the popup are the same, and only the pressed button differs.
    for (const Case c :
         {Case{"left: link here, erasing the other player", true}, Case{"right: sign in as the other player", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Secure storage survives Restart(), and the first case leaves a social hash in it.
        // Without this delete the second case would authorize with that hash instead of the device
        // hash.
        engine::storage::SecureStorage::Delete(PrefsKeys::SocHash);
        // Each case has its own token and therefore its own owner, because the left case takes the
        // account away from the owner it meets.
        const std::string token = std::string("fb-token-of-owner-") + (c.left ? "l" : "r");
        const std::int64_t owner = SeedFacebookOwner(token);
        ProfileManager* manager = Authorized();
        const int me = *manager->UserId();
        EnterMenu();
        // Drops the requests of the device authorization, so the counts below start with the link.
        server_->ClearRequests();

        // Raises the sign-in event itself, without going through the SDK, so that the manager
        // receives exactly the seeded token.
        social_->LoggedInToFB().Invoke(token);
        ASSERT_TRUE(Pump([&] { return social_->returnOrLinkShows == 1; }));
        ASSERT_EQ(Requests("/link/facebook").size(), 1u);
        EXPECT_EQ(Requests("/link/facebook")[0].status, 409);
        ASSERT_TRUE(social_->lastReturnOrLink.has_value());
        EXPECT_EQ(social_->lastReturnOrLink->MessageType, LoginPoppupType::FBLinkAuth);
        EXPECT_FALSE(manager->IsSyncEnded()) << "the link started a new process";

        if (c.left) {
            social_->lastReturnOrLink->LeftBtn();
            ASSERT_TRUE(Pump([&] { return manager->IsFbLinked() && manager->IsSyncEnded(); }));
            const auto links = Requests("/link/facebook");
            // The first entry is the link refused with 409, the second is the same link repeated
            // with the erase flag. The flag travels as the string "true", not as a JSON boolean.
            ASSERT_EQ(links.size(), 2u);
            EXPECT_EQ(Body(links[1])["eraseData"], "true");
            EXPECT_EQ(*manager->UserId(), me);
        } else {
            social_->lastReturnOrLink->RightBtn();
            // The owner's id is 64-bit while the manager holds an int, hence the cast. Waiting for
            // the id too makes sure that the ended sync belongs to the other player's session.
            ASSERT_TRUE(Pump([&] { return manager->UserId() == static_cast<int>(owner) && manager->IsSyncEnded(); }));
            ASSERT_EQ(Requests("/auth/facebook").size(), 1u);
            EXPECT_EQ(Body(Requests("/auth/facebook")[0])["accessToken"], token);
            EXPECT_TRUE(manager->IsFbLinked());
            EXPECT_TRUE(engine::storage::SecureStorage::Has(PrefsKeys::SocHash));
        }
        EXPECT_EQ(social_->returnOrLinkShows, 1);
    }
}

TEST_F(SocialLink, AConflictAnsweredToALinkSentWithEraseIsNotOfferedAgain) {
    ProfileManager* manager = Authorized();
    // This link already carries the erase flag, so offering the popup on a 409 would only lead to
    // the same call again. The manager has to log the conflict and stop there.
    server_->Script("POST", "/link/facebook", Answer(409, R"({"success":false})"));
    manager->AddLinkToFb("fb-token", true);
    // No positive event marks a popup that does not come, so the test waits until the transfers
    // are done and their callbacks have run.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log_->Contains("erase call loop"));
    EXPECT_EQ(social_->returnOrLinkShows, 0);
}

TEST_F(SocialLink, NothingIsLinkedOrAuthorizedBeforeTheDeviceIsAuthorized) {
    ProfileManager* manager = WakeProfileManager();
    runtime_->Step();  // the manager has started and hears the sign-in events
    // The two ways into a link are both tried: Apple through the sign-in event, Google through a
    // direct call.
    social_->LoggedInToApple().Invoke("apple-identity");
    manager->AddLinkToGoogle("google-id-token", false);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log_->Contains("Link can't be before base Authorize'"));
    EXPECT_TRUE(Requests("/link/apple").empty());
    EXPECT_TRUE(Requests("/link/gsi").empty());
    EXPECT_TRUE(Requests("/auth/apple").empty());
    // Waking the manager does not authorize by itself, so even the device authorization must be
    // absent.
    EXPECT_TRUE(Requests("/auth", "POST").empty());
}

TEST_F(SocialLink, AFailedFacebookSignInIsReportedAndLeavesTheAuthorizationInPlace) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool sdkSignedIn;      // the SDK holds a token of its own for the retry
        std::size_t requests;  // posts to "/auth/facebook"
    };
    // Only an unreadable reply is retried, once, with the SDK's own token. The "refused" and
    // "success without a token" rows keep the SDK signed in, so their single post shows that no
    // retry was chosen, not that no token was at hand.
    const Case cases[] = {
        {"refused", 401, R"({"success":false,"error":"sign-in token refused"})", true, 1},
        {"unreadable, no SDK token to retry with", 200, "<html>", false, 1},
        {"unreadable twice", 200, "<html>", true, 2},
        {"success without a token", 200, R"({"success":true,"user":{"id":5}})", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row so that a token from the row before does not carry over, and filled
        // before Restart(), which hands the settings to the SDK.
        sdkSettings_ = {};
        if (c.sdkSignedIn) {
            sdkSettings_.facebook.restoreLogin = true;
            sdkSettings_.facebook.accessToken = "sdk-token";
        }
        Restart();
        ProfileManager* manager = Authorized();
        const int me = *manager->UserId();
        // Taken from the completed sync before the requests are cleared, to be compared with the
        // header sent after the failure.
        const std::string bearer = LastBearer("/profile");
        engine::FacebookSdk::Instance().Init(nullptr);
        EnterMenu();
        server_->ClearRequests();
        server_->Script("POST", "/auth/facebook", Answer(c.status, c.body));
        std::vector<std::string> failures;
        manager->AuthorizationFailedEvent.Add([&](std::string reason) { failures.push_back(reason); });

        manager->AuthoriztaionWithFB(std::string("fb-token-stale"));
        ASSERT_TRUE(Pump([&] { return !failures.empty(); }));
        // Goes on after the first report, so that a late second report or an extra post would
        // still be counted below.
        ASSERT_TRUE(Settle());
        const auto posts = Requests("/auth/facebook");
        ASSERT_EQ(posts.size(), c.requests);
        if (c.requests == 2) {
            EXPECT_EQ(Body(posts[1])["accessToken"], "sdk-token");
        }
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_TRUE(manager->IsAutorized());
        EXPECT_EQ(*manager->UserId(), me);
        EXPECT_TRUE(manager->IsSyncEnded()) << "the previous session is still complete";
        EXPECT_FALSE(manager->IsAutorizationProcess());
        EXPECT_FALSE(engine::storage::SecureStorage::Has(PrefsKeys::SocHash));
        EXPECT_TRUE(Requests("/profile").empty()) << "no sync for a failed sign-in";
        // Asking for the news makes the client send a request with whatever token it now holds,
        // which shows from outside that the failed sign-in did not replace it.
        manager->ShowNews();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(LastBearer("/news"), bearer) << "the client kept its token";
        // The backend outlives Restart(), so a script left in place would still answer in the next
        // row.
        server_->ClearScripts();
    }
}

TEST_F(SocialLink, FacebookSignInOutsideTheMenuSendsNothing) {
    ProfileManager* manager = Authorized();
    // EnterMenu() is left out on purpose. Neither a given token nor an empty optional may lead to
    // a request or leave an authorization process open.
    manager->AuthoriztaionWithFB(std::string("fb-token"));
    manager->AuthoriztaionWithFB(std::nullopt);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("/auth/facebook").empty());
    EXPECT_FALSE(manager->IsAutorizationProcess());
    EXPECT_TRUE(log_->Contains(" - Auth token not available"));
}

TEST_F(SocialLink, AGoogleAccountNobodyPlaysWithYetFallsBackToTheDeviceAuthorization) {
    ProfileManager* manager = WakeProfileManager();
    // No device authorization comes first here. The backend answers 205 for a token without a
    // player, and the manager then authorizes the device by itself. The player ends up authorized,
    // but the Google account is not linked by this fallback.
    manager->AuthorizationWithGoogle(std::string("google-id-token-new"));
    ASSERT_TRUE(Pump([&] { return manager->IsAutorized() && manager->IsSyncEnded(); }));
    ASSERT_EQ(Requests("/auth/gsi").size(), 1u);
    EXPECT_EQ(Requests("/auth/gsi")[0].status, 205);
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u);
    EXPECT_FALSE(manager->IsGoogleLinked());
}

}  // namespace
}  // namespace mx::test
