/*
 * Runs the device authorization of a profile manager against a local server and checks the posts
 * that server recorded. The replies come either from a seeded player or from a script that fixes
 * the status and body of a path. Pumping waits for a condition, while settling lets pending work
 * finish, which the tests need before they can claim that nothing more was sent.
 */
#include <string>
#include <vector>

#include "tests/src/account_profile/ProfileFixture.h"

namespace mx::test {
namespace {

class DeviceAuthorization : public ProfileFixture {};

// The old player holds this device id under another hash, so the first post conflicts. The reply's
// status picks the flag of the second post: 410 sets erase, 300 sets keep.
TEST_F(DeviceAuthorization, AnEraseOrKeepAnswerIsFollowedByOneRepostWithThatFlag) {
    struct Case {
        const char* name;
        std::string socialOfOldPlayer;  // a linked social account turns the answer into 300
        int firstStatus;
        const char* erase;
        const char* keep;
    };
    const Case cases[] = {
        {"410 erase", "", 410, "True", ""},
        {"300 keep", "fb-old-player", 300, "", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Without a stored hash the install makes a new one, which does not match the seeded
        // player's.
        engine::storage::SecureStorage::Delete(PrefsKeys::DeviceHash);
        backend::PlayerSeed seed;
        seed.device_id = kDeviceId;
        seed.device_hash = "hash-of-a-previous-install";
        seed.facebook_id = c.socialOfOldPlayer;
        const backend::SeededPlayer old = server_->SeedPlayer(seed);
        ASSERT_TRUE(old.ok) << old.error;
        server_->ClearRequests();

        ProfileManager* manager = WakeProfileManager();
        ASSERT_TRUE(AuthorizeDevice(manager));
        const auto auth = Requests("/auth", "POST");
        ASSERT_EQ(auth.size(), 2u);
        EXPECT_EQ(auth[0].status, c.firstStatus);
        EXPECT_EQ(Body(auth[0])["eraseData"], "");
        EXPECT_EQ(Body(auth[0])["keepData"], "");
        EXPECT_EQ(Body(auth[1])["eraseData"], c.erase);
        EXPECT_EQ(Body(auth[1])["keepData"], c.keep);
        // The repost comes from the same install, so the hash must not be drawn anew between the
        // two posts.
        EXPECT_EQ(Body(auth[1])["deviceHash"], Body(auth[0])["deviceHash"]);
        EXPECT_NE(*manager->UserId(), old.player_id) << "a new player for this install";
        EXPECT_TRUE(manager->LatestAuthResponse()->isNew);
    }
}

TEST_F(DeviceAuthorization, RepeatAnswersAreFollowedThreeTimesThenTheAuthorizationIsReportedFailed) {
    struct Case {
        int status;
        const char* erase;
        const char* keep;
    };
    for (const Case c : {Case{205, "", ""}, Case{410, "True", ""}, Case{300, "", "True"}}) {
        SCOPED_TRACE(c.status);
        Restart();
        server_->ClearRequests();
        // Given without a count, the script answers every post of this case, so only the repeat
        // limit can end the chain.
        server_->Script("POST", "/auth", Answer(c.status, c.status == 205 ? "" : R"({"success":false})"));
        ProfileManager* manager = WakeProfileManager();
        std::vector<std::string> failures;
        manager->AuthorizationFailedEvent.Add([&](std::string reason) { failures.push_back(reason); });

        manager->FirstAuthorization();
        ASSERT_TRUE(Pump([&] { return !failures.empty(); }));
        // A fifth post or a second failure report would turn up here, before the counts are
        // checked.
        ASSERT_TRUE(Settle());
        const auto auth = Requests("/auth", "POST");
        ASSERT_EQ(auth.size(), 4u) << "the first post and three repeats";
        // The first post carries no answer yet; each repeat carries the flag its status calls for,
        // and 205 sets neither.
        for (std::size_t i = 1; i < auth.size(); ++i) {
            EXPECT_EQ(Body(auth[i])["eraseData"], c.erase);
            EXPECT_EQ(Body(auth[i])["keepData"], c.keep);
        }
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(std::to_string(c.status)), std::string::npos) << failures[0];
        EXPECT_TRUE(log_->Contains(engine::LogType::Error, "authorization failed"));
        EXPECT_FALSE(manager->IsAutorized());
        EXPECT_FALSE(manager->IsAutorizationProcess());
        server_->ClearScripts();
    }
}

TEST_F(DeviceAuthorization, TheRepeatLimitIsASetting) {
    ProfileSettings settings;
    // A limit of 1 allows the first post and one repeat, hence two posts below.
    settings.authRepeatLimit = 1;
    ProfileSettings::Set(settings);
    server_->Script("POST", "/auth", Answer(205, ""));
    ProfileManager* manager = WakeProfileManager();
    bool failed = false;
    manager->AuthorizationFailedEvent.Add([&](std::string) { failed = true; });
    manager->Authorization(false, false);
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_EQ(Requests("/auth", "POST").size(), 2u);
}

TEST_F(DeviceAuthorization, FirstAuthorizationAfterASuccessSendsNothing) {
    ProfileManager* manager = WakeProfileManager();
    ASSERT_TRUE(AuthorizeDevice(manager));
    // The install is already authorized, so the call must leave the count at the one post made
    // above.
    manager->FirstAuthorization();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests("/auth", "POST").size(), 1u);
}

TEST_F(DeviceAuthorization, AnUnreadableReplyLeavesTheInstallUnauthorizedAndTheProcessOpen) {
    // The status reports success but the body is no JSON. The reply is neither repeated nor
    // counted as a login: no user id is set, no profile is fetched, and the process flag stays up.
    server_->Script("POST", "/auth", Answer(200, "<html>gateway</html>"), 1);
    ProfileManager* manager = WakeProfileManager();
    manager->Authorization(false, false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(manager->IsAutorized());
    EXPECT_FALSE(manager->UserId().has_value());
    EXPECT_TRUE(manager->IsAutorizationProcess());
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "could not be read"));
    EXPECT_TRUE(Requests("/profile").empty());
}

TEST_F(DeviceAuthorization, AServiceListThatFailedAtWakeIsAskedForAgainWhenTheAuthorizationNeedsIt) {
    // Only the first list request fails. The wake therefore leaves the game service address unset,
    // and the authorization has to fetch the list itself before it can go on, which makes two
    // requests.
    server_->Script("GET", "/gs/list", Answer(503, "busy"), 1);
    ProfileManager* manager = WakeProfileManager();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ProfileServerCommands::GameServiceNotAssigned());
    ASSERT_TRUE(AuthorizeDevice(manager));
    EXPECT_EQ(Requests("/gs/list").size(), 2u);
    EXPECT_EQ(ProfileServerCommands::_сonnectionServerGame, server_->BaseUrl());
}

}  // namespace
}  // namespace mx::test
