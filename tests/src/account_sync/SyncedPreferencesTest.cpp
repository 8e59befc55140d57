/*
 * Checks how preference changes are marked, posted and compared with the server's list. The first
 * test uses a preference set alone; the others run the game through the fixture, let the login
 * sync finish and clear its requests, so the posts they count come from the test itself. The rule
 * behind the upload tests is that an entry stays marked as not uploaded until a post carrying its
 * current value succeeds. The last test goes the other way and feeds server lists into the local
 * store.
 */
#include <string>
#include <vector>

#include "src/account/profile/ProfilePreferences.h"
#include "tests/src/account_sync/SyncFixture.h"

namespace mx::test {
namespace {

TEST(ProfilePreferences, AddReplacesInPlaceAndEveryChangeWaitsForAnUploadOfItsOwnValue) {
    ProfilePreferences set;
    set.Add(Preference("a", "1", PreferenceType::Int), false);
    set.Add(Preference("b", ""), true);   // no value, skipped when asked
    set.Add(Preference("c", ""), false);  // a bought key keeps its place without value
    set.Add(Preference("d", "x", PreferenceType::String), false);
    ASSERT_EQ(set.Count(), 3u);

    // "a" and "c" were sent with the values the set holds and lose their mark. "d" was sent as
    // "other" while the set holds "x", as if it had changed after the post was built, so it stays
    // marked.
    set.SyncUploaded({{"a", "1"}, {"c", ""}, {"d", "other"}});
    EXPECT_EQ(set.GetNotUpdatedDictionary(), (PreferenceTable{{"d", "x"}}));

    // Replacing, even with the same value, marks the entry again and keeps it where it was.
    set.Add(Preference("a", "1", PreferenceType::Float), false);
    const auto list = set.Get();
    EXPECT_EQ(list[0].key, "a");
    EXPECT_TRUE(list[0].IsNotUpdate);
    EXPECT_EQ(list[0].Type, PreferenceType::Float);
    // The optional separates a key held without a value ("c") from a key that is not there ("zz").
    EXPECT_EQ(set.GetValue("c"), std::optional<std::string>(""));
    EXPECT_EQ(set.GetValue("zz"), std::nullopt);

    // With a duplicate key the first value wins, so the order of the list matters.
    EXPECT_EQ(ProfilePreferences::ToTable({Preference("k", "first"), Preference("k", "second")}),
              (PreferenceTable{{"k", "first"}}));
}

class SyncedPreferences : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        manager_ = RunFromSplash();
        ASSERT_TRUE(Completes());
        server_->ClearRequests();
    }

    // Runs an upload to its reply.
    void Upload(bool isOnlyBought) {
        // Says that a reply came, not that it was a success: a scripted 500 ends the wait as well.
        bool answered = false;
        manager_->UploadPreferences([&](const std::string&) { answered = true; }, isOnlyBought);
        ASSERT_TRUE(Pump([&] { return answered; }));
    }

    ProfileManager* manager_ = nullptr;
};

TEST_F(SyncedPreferences, AFailedPostLeavesItsEntriesForTheNextUploadAndAChangeInFlightStaysNotUploaded) {
    manager_->UpdatePrefs(Preference("JerseyColor", "5", PreferenceType::Int));
    manager_->UpdateBoughtPrefs("Tier2_Bought");
    server_->Script("POST", "/preferences", Answer(500, R"({"error":"down"})"), 1);
    Upload(false);
    EXPECT_EQ(manager_->_profilePrefs.GetNotUpdatedDictionary().count("JerseyColor"), 1u);
    EXPECT_EQ(manager_->_boughtPrefs.GetNotUpdatedDictionary().count("Tier2_Bought"), 1u);

    // Sent again; a value changed while the post is in flight stays for the next one.
    bool answered = false;
    // Upload is not used here because it waits for the reply, and the next change has to fall
    // between the start of the post and its answer.
    manager_->UploadPreferences([&](const std::string&) { answered = true; }, false);
    manager_->UpdatePrefs(Preference("JerseyColor", "6", PreferenceType::Int));
    ASSERT_TRUE(Pump([&] { return answered; }));
    // The reply confirmed "5" while the set already holds "6", so the mark stays. The bought key
    // did not change in between and is cleared.
    EXPECT_EQ(manager_->_profilePrefs.GetNotUpdatedDictionary().count("JerseyColor"), 1u);
    EXPECT_TRUE(manager_->_boughtPrefs.GetNotUpdated().empty());
    const auto posts = Requests("/preferences", "POST");
    ASSERT_EQ(posts.size(), 2u);
    // Equal bodies also show that the second post still carried "5" and that the later "6" did not
    // slip into it.
    EXPECT_EQ(posts[0].body, posts[1].body) << "the failed post's entries went again";
}

TEST_F(SyncedPreferences, OnlyBoughtPostsBoughtKeysAndLeavesTheProfileSetUntouched) {
    // Written to the store without telling the manager. If a bought-only upload gathered the
    // profile values again, this key would enter the profile set and the nullopt check below would
    // fail.
    PrefsHelper::SetInt(PrefsKeys::SenseValue, 3);
    manager_->UpdatePrefs(Preference("JerseyColor", "5", PreferenceType::Int));
    manager_->UpdateBoughtPrefs("Tier2_Bought");
    const std::size_t profileEntries = manager_->_profilePrefs.Count();
    Upload(true);
    const auto posted = Body(Requests("/preferences", "POST").at(0))["preferences"];
    for (const auto& p : posted) EXPECT_TRUE(p["key"].get<std::string>().ends_with("_Bought")) << p;
    EXPECT_EQ(manager_->_profilePrefs.Count(), profileEntries);
    EXPECT_EQ(manager_->_profilePrefs.GetValue(PrefsKeys::SenseValue), std::nullopt);
    EXPECT_EQ(manager_->_profilePrefs.GetNotUpdatedDictionary().count("JerseyColor"), 1u);
}

TEST_F(SyncedPreferences, TheProfileGoesWithoutCountryWhenTheLookupFailsAndSaveToServerPostsBoth) {
    // Forgets the country state of the login, so that the lookup runs again and meets the scripted
    // failure.
    GeoCountry::ResetRunState();
    server_->Script("GET", "/json", Answer(500, "no geolocation"));
    manager_->EditNicknames("Speedy", std::nullopt, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), "Speedy");
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::InstNicknameKey), "");
    const auto profile = Requests("/profile", "POST");
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(Body(profile[0])["nickname"], "Speedy");
    // Indexing a missing key also yields null, so this holds whether the field is sent as null or
    // left out.
    EXPECT_TRUE(Body(profile[0])["country"].is_null());

    server_->ClearScripts();
    server_->ClearRequests();
    // Two calls with no frame between them: each still posts both the profile and the preferences,
    // so calls are not merged.
    manager_->SaveToServer();
    manager_->SaveToServer();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests("/profile", "POST").size(), 2u);
    EXPECT_EQ(Requests("/preferences", "POST").size(), 2u);
    EXPECT_FALSE(Body(Requests("/profile", "POST").at(0))["country"].is_null()) << "the lookup works again";
    EXPECT_FALSE(manager_->Country.empty());
}

// The comparison with the server's list, one case at a time on a fresh sync state.
struct Comparison {
    const char* name;
    std::vector<Preference> server;
    bool reload;
};

TEST_F(SyncedPreferences, SetPlayerPrefsCountsOnlyRealDifferences) {
    PrefsHelper::SetInt(PrefsKeys::GetTierBought("Tier1"), 1);
    PrefsHelper::SetInt("JerseyColor", 2);
    const std::vector<Comparison> cases = {
        {"a null server value", {Preference("SenseValue", "")}, false},
        {"an integer that is not one", {Preference("SenseValue", "12abc")}, false},
        {"an already bought tier", {Preference("Tier1_Bought", "")}, false},
        {"a key nothing owns", {Preference("Unknown", "9")}, false},
        {"the same choice", {Preference("JerseyColor", "2")}, false},
        {"a newly bought tier after a bought one",
         {Preference("Tier1_Bought", ""), Preference("Tier2_Bought", "")},
         true},
        {"a different choice", {Preference("JerseyColor", "4")}, true},
        {"a practice unlock", {Preference(FakeLevelMenus::kPractice, "")}, true},
    };
    for (const auto& c : cases) {
        // Undoes what an earlier case may have stored, such as "JerseyColor" at 4 or a bought
        // "Tier2". "Tier1" stays bought throughout, as two cases rely on it.
        PrefsHelper::DeleteKey("Tier2_Bought");
        PrefsHelper::DeleteKey(FakeLevelMenus::kPractice);
        PrefsHelper::SetInt("JerseyColor", 2);
        PrefsHelper::DeleteKey(PrefsKeys::SenseValue);
        manager_->SetupProfilePrefs();
        EXPECT_EQ(manager_->SetPlayerPrefs(c.server), c.reload) << c.name;
    }
    // Holds because the practice unlock is the last case: a case added after it would delete the
    // key again at the start of its round.
    EXPECT_EQ(PrefsHelper::GetInt(FakeLevelMenus::kPractice), 1);
    // Comes from the "12abc" case, which is reported in the log and does not count as a
    // difference.
    EXPECT_TRUE(log_->Contains("is not an integer"));
}

}  // namespace
}  // namespace mx::test
