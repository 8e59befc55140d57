/*
 * Exercises the account side of a local backend through its HTTP replies: device sign-in, linking
 * and signing in with social accounts, token lifetime and what reaches the disk. Each test starts
 * its own TestBackend, signs devices in with Authorize or AuthBody, and then judges the outcome by
 * status code, by player id and by whether an access token still opens /profile. The order of
 * requests matters, because a successful sign-in of a device retires the token it held before.
 * ASSERT guards the statuses and replies that later lines depend on, EXPECT the independent facts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tools/backend/TestBackend.h"

using backend_test::AuthRequest;
using backend_test::Keys;
using backend_test::TestBackend;

namespace {

// Builds the body of the /link/ requests. An unused credential is sent as an empty string, not
// left out, while eraseData appears only when asked for, and then as the text "true" rather than a
// JSON boolean.
nlohmann::ordered_json LinkBody(const std::string& device_id, const std::string& device_hash,
                                const std::string& social_hash, const std::string& token, bool erase) {
    nlohmann::ordered_json body;
    body["appId"] = "com.korvo.mx";
    body["deviceId"] = device_id;
    body["deviceHash"] = device_hash;
    body["socialAuthHash"] = social_hash;
    body["accessToken"] = token;
    if (erase) body["eraseData"] = "true";
    return body;
}

// Builds the body of the social /auth/ requests, which carries no device hash: the access token
// has to identify the player. The Apple tests add a nonce of their own, equal to the device id
// they send.
nlohmann::ordered_json SocialBody(const std::string& token, const std::string& device_id) {
    nlohmann::ordered_json body;
    body["accessToken"] = token;
    body["appId"] = "com.korvo.mx";
    body["deviceId"] = device_id;
    return body;
}

}  // namespace

TEST(AccountService, DeviceAuthorizationCreatesOnePlayerPerDeviceAndRotatesItsToken) {
    TestBackend b;
    auto first = b.AuthBody("device-1", "4242");
    ASSERT_EQ(first.status, 200);
    // The expected names are compared as a vector, so a renamed, missing, extra or reordered key
    // in the reply fails here.
    EXPECT_EQ(Keys(first.json), (std::vector<std::string>{"success", "isNew", "accessToken", "refreshToken",
                                                          "expiresIn", "user", "gsiProfile", "facebookProfile"}));
    EXPECT_EQ(Keys(first.json["user"]),
              (std::vector<std::string>{"id", "facebook", "apple_id", "google_id", "gsi_id", "fbAccessToken",
                                        "apple_accessToken", "google_accessToken", "gsi_access_token", "instagramLink",
                                        "tokens", "games", "messageSubscriptionTokens", "socialAuthHash"}));
    EXPECT_TRUE(first.json["success"]);
    EXPECT_TRUE(first.json["isNew"]);
    const std::string token1 = first.json["accessToken"];
    // 32 bytes at 6 bits a character come to 42.67, so 43 characters without padding and 44 with
    // it; the lower bound accepts both.
    EXPECT_GE(token1.size(), 43u);  // 256 random bits, URL-safe Base64
    EXPECT_EQ(b.Get("/profile", token1).status, 200);

    auto second = b.AuthBody("device-1", "4242");
    ASSERT_EQ(second.status, 200);
    EXPECT_FALSE(second.json["isNew"]);
    EXPECT_EQ(second.json["user"]["id"], first.json["user"]["id"]);
    const std::string token2 = second.json["accessToken"];
    EXPECT_NE(token1, token2);
    EXPECT_EQ(b.Get("/profile", token1).status, 401) << "a new authorization of the device retires the old token";
    EXPECT_EQ(b.Get("/profile", token2).status, 200);

    // The same hash on another device id gives another player, so a device hash counts only
    // together with its device.
    auto other = b.AuthBody("device-2", "4242");
    EXPECT_NE(other.json["user"]["id"], first.json["user"]["id"]);
}

TEST(AccountService, AnInstallThatLostItsHashGetsA410AndItsEraseEndsInALogin) {
    TestBackend b;
    auto old = b.Authorize("device-1", "111");

    // The device is known but the hash differs, and no social account is linked to the player.
    // With a link the same mismatch answers 300 instead, as the test of the linked player shows.
    auto mismatch = b.AuthBody("device-1", "222");
    EXPECT_EQ(mismatch.status, 410);
    EXPECT_EQ(b.Get("/profile", old.token).status, 200) << "a refused authorization changes nothing";

    // AuthBody takes the device id, device hash, social hash, erase flag and keep flag, in that
    // order. The flags travel as the text "True".
    auto erased = b.AuthBody("device-1", "222", "", "True", "");
    ASSERT_EQ(erased.status, 200) << "the client re-posts on 410 without limit: this must end it";
    EXPECT_TRUE(erased.json["isNew"]);
    EXPECT_NE(erased.json["user"]["id"], old.user_id);
    const std::string token = erased.json["accessToken"];
    EXPECT_EQ(b.Get("/profile", token).status, 200);
    EXPECT_TRUE(b.Get("/preferences", token).json["preferences"].empty());
    auto again = b.AuthBody("device-1", "222");
    ASSERT_EQ(again.status, 200) << "the new hash signs in from now on";
    EXPECT_EQ(again.json["user"]["id"], erased.json["user"]["id"]);
    EXPECT_FALSE(again.json["isNew"]);
}

// Anyone can send another install's device id (it is no secret), so an erase or keep asked with a
// credential the server does not know must not reach the player that owns the device.
TEST(AccountService, ATakeoverWithOnlyTheDeviceIdLeavesTheOwnerIntact) {
    struct Case {
        const char* name;
        const char* device_hash;
        const char* social_hash;
        const char* erase;
        const char* keep;
    };
    // Two kinds of unknown credential, a device hash and a social hash, each crossed with the two
    // flags, so a rule that covers just one of the four paths is caught.
    const Case cases[] = {
        {"erase with a wrong device hash", "attacker", "", "True", ""},
        {"keep with a wrong device hash", "attacker", "", "", "True"},
        {"erase with a made-up social hash", "", "made-up", "True", ""},
        {"keep with a made-up social hash", "", "made-up", "", "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend per row keeps one case's players out of the next. A failed ASSERT leaves
        // the whole test, so the rows after it do not run.
        TestBackend b;
        auto owner = b.Authorize("shared-device", "owner-hash");
        ASSERT_EQ(b.Post("/preferences", R"({"preferences":[{"key":"k","value":"mine"}]})", owner.token).status, 200);

        auto attack = b.AuthBody("shared-device", c.device_hash, c.social_hash, c.erase, c.keep);
        ASSERT_EQ(attack.status, 200) << "a fresh player, so the client does not loop";
        EXPECT_NE(attack.json["user"]["id"], owner.user_id);
        const std::string attacker = attack.json["accessToken"];
        EXPECT_TRUE(b.Get("/preferences", attacker).json["preferences"].empty());

        // The owner's token has to be checked before the owner signs in again below, since that
        // sign-in replaces the token and this request would then answer 401.
        EXPECT_EQ(b.Get("/profile", owner.token).status, 200) << "the owner's session goes on";
        auto prefs = b.Get("/preferences", owner.token);
        ASSERT_EQ(prefs.json["preferences"].size(), 1u);
        EXPECT_EQ(prefs.json["preferences"][0]["value"], "mine");
        auto back = b.AuthBody("shared-device", "owner-hash");
        ASSERT_EQ(back.status, 200) << "the owner's own hash still signs the owner in";
        EXPECT_EQ(back.json["user"]["id"], owner.user_id);
        EXPECT_FALSE(back.json["isNew"]);
        EXPECT_EQ(b.Get("/profile", attacker).status, 200) << "the owner's sign-in does not end the other session";
    }
}

TEST(AccountService, MismatchOnASociallyLinkedPlayerAsksToKeepAndKeepsTheOldData) {
    TestBackend b;
    auto old = b.Authorize("device-1", "111");
    // The link turns the coming hash mismatch from a 410 into a 300, and gives the old player a
    // way back that does not depend on the device.
    ASSERT_EQ(b.Post("/link/facebook", LinkBody("device-1", "111", "", "fb-token-A", false)).status, 200);

    EXPECT_EQ(b.AuthBody("device-1", "999").status, 300);
    auto kept = b.AuthBody("device-1", "999", "", "", "True");
    ASSERT_EQ(kept.status, 200);
    EXPECT_NE(kept.json["user"]["id"], old.user_id);

    // Signing in from device-3, which has not been seen before, leaves the Facebook token as the
    // one thing that can lead to the old player.
    auto back = b.Post("/auth/facebook", SocialBody("fb-token-A", "device-3"));
    ASSERT_EQ(back.status, 200);
    EXPECT_EQ(back.json["user"]["id"], old.user_id) << "the kept player is still reached through its social account";
    EXPECT_EQ(back.json["user"]["fbAccessToken"], "fb-token-A");
}

TEST(AccountService, FlagsWithNothingToActOnAnswer205AndChangeNothing) {
    TestBackend b;
    auto s = b.Authorize("device-1", "111");
    EXPECT_EQ(b.AuthBody("device-1", "111", "", "True", "").status, 205) << "erase without a conflict";
    EXPECT_EQ(b.AuthBody("device-1", "111", "", "True", "True").status, 205) << "both flags";
    // Has to come before the next sign-in, which succeeds and so retires s.token. The 205 answers
    // must have left that token working.
    EXPECT_EQ(b.Get("/profile", s.token).status, 200);
    EXPECT_EQ(b.AuthBody("device-1", "111").json["user"]["id"], s.user_id);
}

// The flags are not symmetrical: with a matching hash an erase answers 205, as the test above
// shows, but a keep answers 200 and opens a second player.
TEST(AccountService, KeepWithAMatchingHashOpensANewAccount) {
    TestBackend b;
    auto s = b.Authorize("device-1", "111");
    auto fresh = b.AuthBody("device-1", "111", "", "", "True");
    ASSERT_EQ(fresh.status, 200);
    EXPECT_TRUE(fresh.json["isNew"]);
    EXPECT_NE(fresh.json["user"]["id"], s.user_id);
}

TEST(AccountService, LinkIssuesASocialHashThatAuthorizesInPlaceOfTheDeviceHash) {
    TestBackend b;
    auto s = b.Authorize("device-1", "111");
    auto link = b.Post("/link/gsi", LinkBody("device-1", "111", "", "google-id-token", false));
    ASSERT_EQ(link.status, 200);
    EXPECT_EQ(Keys(link.json),
              (std::vector<std::string>{"success", "userId", "erasedUserId", "socialAuthHash", "error"}));
    EXPECT_EQ(link.json["userId"], s.user_id);
    // Null when the link displaced nobody. When a player is erased the field holds that player's
    // id as text, unlike the numeric userId.
    EXPECT_TRUE(link.json["erasedUserId"].is_null());
    const std::string social = link.json["socialAuthHash"];
    ASSERT_FALSE(social.empty());

    // The device hash is left empty, so the social hash alone has to identify the player.
    auto again = b.AuthBody("device-1", "", social);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json["user"]["id"], s.user_id);
    EXPECT_FALSE(again.json["user"]["gsi_id"].is_null());
    auto elsewhere = b.AuthBody("tablet", "", social);
    EXPECT_EQ(elsewhere.json["user"]["id"], s.user_id) << "the social hash follows the player to another device";

    EXPECT_EQ(b.AuthBody("device-1", "", "not-a-hash-we-issued").status, 410);
}

// The server takes over the hash it was shown: the erase creates a player under it, and the second
// request, without a flag, finds that same player instead of answering 410.
TEST(AccountService, UnknownSocialHashWithEraseStartsAPlayerThatTheHashLeadsTo) {
    TestBackend b;
    auto erased = b.AuthBody("device-1", "", "hash-from-a-wiped-server", "True", "");
    ASSERT_EQ(erased.status, 200);
    EXPECT_EQ(b.AuthBody("device-1", "", "hash-from-a-wiped-server").json["user"]["id"], erased.json["user"]["id"]);
}

TEST(AccountService, LinkToAnAccountOwnedByAnotherPlayerAnswers409UntilErased) {
    TestBackend b;
    auto a = b.Authorize("device-a", "1");
    auto c = b.Authorize("device-c", "3");
    ASSERT_EQ(b.Post("/link/apple", LinkBody("device-a", "1", "", "apple-token", false)).status, 200);

    auto conflict = b.Post("/link/apple", LinkBody("device-c", "3", "", "apple-token", false));
    EXPECT_EQ(conflict.status, 409);
    EXPECT_EQ(b.Get("/profile", a.token).status, 200);

    // The same request with eraseData resolves the conflict in favour of the caller: player a is
    // removed, its token stops working, and the Apple account now leads to c.
    auto erase = b.Post("/link/apple", LinkBody("device-c", "3", "", "apple-token", true));
    ASSERT_EQ(erase.status, 200);
    // The types differ on purpose in these two checks: erasedUserId is compared as a string and
    // userId as a number, and a JSON string does not equal a number.
    EXPECT_EQ(erase.json["erasedUserId"], std::to_string(a.user_id));
    EXPECT_EQ(erase.json["userId"], c.user_id);
    EXPECT_EQ(b.Get("/profile", a.token).status, 401);

    nlohmann::ordered_json apple = SocialBody("apple-token", "device-x");
    apple["nonce"] = "device-x";
    EXPECT_EQ(b.Post("/auth/apple", apple).json["user"]["id"], c.user_id);
}

// Three ways to miss: a known device with a wrong hash, a known hash on an unknown device, and a
// known device with an unknown social hash. Linking answers 404 here, where device authorization
// answers 410 to a wrong hash.
TEST(AccountService, LinkWithoutAKnownDeviceOrCredentialAnswers404) {
    TestBackend b;
    b.Authorize("device-1", "111");
    EXPECT_EQ(b.Post("/link/facebook", LinkBody("device-1", "wrong", "", "t", false)).status, 404);
    EXPECT_EQ(b.Post("/link/facebook", LinkBody("nobody", "111", "", "t", false)).status, 404);
    EXPECT_EQ(b.Post("/link/facebook", LinkBody("device-1", "", "unknown-social", "t", false)).status, 404);
}

TEST(AccountService, AppleAndGoogleSignInOfAnUnknownAccountAsksForTheDeviceAuthorization) {
    TestBackend b;
    auto apple = SocialBody("never-linked", "device-1");
    apple["nonce"] = "device-1";
    EXPECT_EQ(b.Post("/auth/apple", apple).status, 205);
    EXPECT_EQ(b.Post("/auth/gsi", SocialBody("never-linked", "device-1")).status, 205);

    auto fb = b.Post("/auth/facebook", SocialBody("new-fb-user", "device-1"));
    ASSERT_EQ(fb.status, 200) << "Facebook sign-in is not judged by status, so it creates the player";
    EXPECT_TRUE(fb.json["isNew"]);
    // Reading the value as a string throws on null, so this checks the type of the hash as well as
    // its content.
    EXPECT_FALSE(fb.json["user"]["socialAuthHash"].get<std::string>().empty());
}

TEST(AccountService, SeededSocialIdentitiesAreTheOnlyOnesAcceptedWhenUnseededTokensAreRefused) {
    // The other tests use the default options, under which made-up social tokens such as
    // "fb-token-A" are accepted as accounts. The option has to be set before the backend is built
    // from it.
    backend::BackendOptions options;
    options.accept_unseeded_social_tokens = false;
    TestBackend b(options);
    b.server().SeedSocialIdentity(backend::SocialNetwork::Facebook, "good-token", "fb-1001");
    EXPECT_EQ(b.Post("/auth/facebook", SocialBody("forged-token", "d")).status, 401);
    auto ok = b.Post("/auth/facebook", SocialBody("good-token", "d"));
    ASSERT_EQ(ok.status, 200);
    // The id comes from the seeded pair, so the reply carries the identity registered for the
    // token, not the token itself.
    EXPECT_EQ(ok.json["user"]["facebook"], "fb-1001");
    // Written as raw JSON because SocialBody takes a string and cannot produce a null token.
    EXPECT_EQ(b.Post("/auth/facebook", R"({"accessToken":null,"appId":"a","deviceId":"d"})").status, 401);
}

TEST(AccountService, SeedPlayerGivesAWorkingTokenAndTheDeviceCredential) {
    TestBackend b;
    backend::PlayerSeed seed;
    seed.device_id = "seeded-device";
    seed.device_hash = "777";
    seed.nickname = "Rider";
    seed.coins = 500;
    auto seeded = b.server().SeedPlayer(seed);
    ASSERT_TRUE(seeded.ok) << seeded.error;
    // The seeded token works without a sign-in. It is used before the AuthBody calls below, as
    // signing the device in would replace it.
    auto profile = b.Get("/profile", seeded.access_token);
    ASSERT_EQ(profile.status, 200);
    EXPECT_EQ(profile.json["profile"]["players"][0]["nickname"], "Rider");
    EXPECT_EQ(profile.json["profile"]["currency"]["coins"], 500);
    EXPECT_FALSE(profile.json["isNew"]);
    EXPECT_EQ(b.AuthBody("seeded-device", "777").json["user"]["id"], seeded.player_id);
    EXPECT_EQ(b.AuthBody("seeded-device", "778").status, 410);
}

TEST(AccountService, ServiceListPointsTheGameAtThisServer) {
    TestBackend b;
    auto list = b.Get("/gs/list");
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.json["services"].size(), 1u);
    const auto& entry = list.json["services"][0];
    EXPECT_EQ(Keys(entry), (std::vector<std::string>{"appId", "gameId", "authListenerUrl", "clientListenerUrl"}));
    EXPECT_EQ(entry["gameId"], "korvo");
    // The address has to carry the port this backend really listens on, so it is put together from
    // b.port() and not fixed.
    EXPECT_EQ(entry["clientListenerUrl"], "http://127.0.0.1:" + std::to_string(b.port()));

    auto version = b.Get("/version");
    EXPECT_EQ(version.json["version"], "0.1.0");
    EXPECT_EQ(version.json["platform_version"]["android"], "0.1.0");
}

TEST(AccountService, ATokenUsedBeforeTheDatabaseWasReplacedIsCheckedAgain) {
    TestBackend b;
    auto s = b.Authorize("device-1");
    // Makes the running server accept the token once. If it remembered that acceptance across the
    // restart, the last request would answer 200 although the new database has no such token.
    ASSERT_EQ(b.Get("/profile", s.token).status, 200);
    b.server().Stop();
    std::filesystem::remove_all(b.data());  // another database in its place, without this token
    ASSERT_TRUE(b.Start());
    EXPECT_EQ(b.Get("/profile", s.token).status, 401);
}

TEST(AccountService, ExpiredTokensAreRefused) {
    // Declared before the backend because the clock holds a reference to it: locals are destroyed
    // in reverse order, so the variable outlives the server that reads it.
    std::int64_t now = 1'700'000'000'000;
    TestBackend b;
    // Set before the sign-in, so that the token's issue time and the later check use the same
    // clock.
    b.server().SetClock([&now] { return now; });
    auto s = b.Authorize("device-1");
    EXPECT_EQ(b.Get("/profile", s.token).status, 200);
    // 31 days are 2,678,400,000 ms, more than a 32-bit integer holds (2,147,483,647), hence the LL
    // on the first factor. The test shows that a token has expired after 31 days, not the exact
    // moment it does.
    now += 31LL * 24 * 3600 * 1000;
    EXPECT_EQ(b.Get("/profile", s.token).status, 401);
}

TEST(AccountService, SecretsAreStoredOnlyAsDigests) {
    TestBackend b;
    auto s = b.Authorize("device-1", "31337");
    auto link = b.Post("/link/facebook", LinkBody("device-1", "31337", "", "fb-secret-token", false));
    const std::string social = link.json["socialAuthHash"];
    b.server().Stop();  // closes the database, folding the write-ahead log into the file

    std::string stored;
    // Reads the files directly in the data folder, not in subfolders, as raw bytes into one
    // string, so that each search below covers the database and anything stored beside it.
    for (const auto& entry : std::filesystem::directory_iterator(b.data())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        stored += all.str();
    }
    // Without this check the searches below would pass on an empty string and prove nothing.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(s.token), std::string::npos);
    EXPECT_EQ(stored.find(s.reply["refreshToken"].get<std::string>()), std::string::npos);
    EXPECT_EQ(stored.find(social), std::string::npos);
    EXPECT_EQ(stored.find("fb-secret-token"), std::string::npos);
}
