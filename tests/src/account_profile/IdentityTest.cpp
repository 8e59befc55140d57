/*
 * Checks what makes an install the same player from run to run: the guest name, the device id and
 * the device hash. The hash is drawn once, kept in secure storage and sent with every
 * authorization, and the server matches it to a player. The tests therefore restart the engine on
 * the same folder, sometimes with the secure files damaged in between, and compare the hash and
 * user id of both runs. The last two tests cover how the hash is computed and which settings are
 * accepted.
 */
#include <xxhash.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/SecureStore.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "tests/src/account_profile/ProfileFixture.h"

namespace mx::test {
namespace {

class Identity : public ProfileFixture {
protected:
    // A first run authorizes the device; the second starts on a secure store damaged by `damage` and
    // authorizes again, with the first run's user id and device hash kept for the checks.
    template <class Damage>
    void SecondRunAfter(Damage damage, int& userId, std::string& hash, ProfileManager*& second) {
        // Results leave through the reference parameters because the fatal assertions need a
        // function that returns void. A failed one ends only this helper, so callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ProfileManager* first = WakeProfileManager();
        ASSERT_TRUE(AuthorizeDevice(first));
        // Both values are taken before the run ends and the recorded requests are cleared.
        userId = *first->UserId();
        hash = Body(Requests("/auth", "POST").back())["deviceHash"];

        EndRun();
        // The damage falls between the runs, so the second one starts on the damaged files.
        damage();
        entered.clear();
        StartRun();
        server_->ClearRequests();
        second = WakeProfileManager();
        ASSERT_TRUE(AuthorizeDevice(second));
    }
};

// Both length bounds are inclusive. The lambda takes unsigned char because isdigit is undefined
// for negative char values.
bool IsDecimal(const std::string& text, std::size_t minLength, std::size_t maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST_F(Identity, ANewInstallGetsAGuestNameFindsTheGameServiceAndAuthorizesWithANewDeviceHash) {
    int profileChanged = 0;
    // Added before the wake, since the wake itself raises the event that is counted below.
    auto listener = EventManager::Instance().AddListener<ProfileChanged>(
        EventManager::EventDelegate<ProfileChanged>::Lambda([&](const ProfileChanged&) { ++profileChanged; }));

    ProfileManager* manager = WakeProfileManager();
    ASSERT_NE(manager, nullptr);
    // rfind with position 0 looks at the start alone, so a result of 0 means the name begins with
    // the prefix. The five characters after it must be the number.
    ASSERT_EQ(manager->Nickname.rfind("Guest", 0), 0u) << manager->Nickname;
    ASSERT_TRUE(IsDecimal(manager->Nickname.substr(5), 5, 5)) << manager->Nickname;
    EXPECT_GE(std::stoi(manager->Nickname.substr(5)), 10000);
    EXPECT_LE(std::stoi(manager->Nickname.substr(5)), 99998);
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::NicknameKey), manager->Nickname);
    EXPECT_EQ(profileChanged, 1);
    // The service address and the country come in with web replies after the wake, so the test has
    // to pump for them.
    ASSERT_TRUE(Pump([&] { return !ProfileServerCommands::GameServiceNotAssigned() && !manager->Country.empty(); }));
    EXPECT_EQ(ProfileServerCommands::_сonnectionServerGame, server_->BaseUrl());
    EXPECT_EQ(manager->Country, "US");

    ASSERT_TRUE(AuthorizeDevice(manager));
    const auto auth = Requests("/auth", "POST");
    ASSERT_EQ(auth.size(), 1u);
    const auto body = Body(auth[0]);
    EXPECT_EQ(body["appId"], "com.korvo.mx");
    EXPECT_EQ(body["deviceId"], kDeviceId);
    EXPECT_EQ(body["socialAuthHash"], "");
    EXPECT_EQ(body["eraseData"], "");
    EXPECT_EQ(body["keepData"], "");
    const std::string hash = body["deviceHash"];
    // A 32-bit value has at most 10 decimal digits; the largest is 4294967295.
    EXPECT_TRUE(IsDecimal(hash, 1, 10)) << hash;

    // The hash is a credential: secure storage only, never the preference store or the log.
    EXPECT_EQ(engine::storage::SecureStorage::Get(PrefsKeys::DeviceHash), hash);
    EXPECT_FALSE(engine::storage::PlayerPrefs::HasKey(PrefsKeys::DeviceHash));
    EXPECT_EQ(PrefsHelper::GetString(PrefsKeys::DeviceId), kDeviceId);
    EXPECT_TRUE(LogNeverShows(hash));

    EXPECT_TRUE(manager->UserId().has_value());
    EXPECT_FALSE(manager->IsHaveSoc());
    EXPECT_FALSE(manager->IsAutorizationProcess());
    // The bearer token of the reply reached the game service with the profile download.
    const auto profile = Requests("/profile", "GET");
    ASSERT_EQ(profile.size(), 1u);
    const std::string bearer = profile[0].Header("Authorization");
    ASSERT_EQ(bearer.rfind("Bearer ", 0), 0u);
    // Seven characters are skipped to leave the token without its scheme word.
    EXPECT_TRUE(LogNeverShows(bearer.substr(7)));
    ASSERT_TRUE(manager->ProfileId().has_value());
    // The listener writes to a counter on this stack frame, so it must be gone before the test
    // returns.
    EventManager::Instance().RemoveListener<ProfileChanged>(listener);
}

TEST_F(Identity, AReturningInstallKeepsItsNameItsHashAndItsPlayer) {
    ProfileManager* first = WakeProfileManager();
    ASSERT_TRUE(AuthorizeDevice(first));
    const std::string nickname = first->Nickname;
    const int userId = *first->UserId();
    const std::string hash = Body(Requests("/auth", "POST").back())["deviceHash"];

    Restart();  // another run of the same install, with another random state
    server_->ClearRequests();
    ProfileManager* second = WakeProfileManager();
    EXPECT_EQ(second->Nickname, nickname);
    ASSERT_TRUE(AuthorizeDevice(second));
    // Same hash, so the server finds the same player and does not report a new one.
    EXPECT_EQ(Body(Requests("/auth", "POST").back())["deviceHash"], hash);
    EXPECT_EQ(*second->UserId(), userId);
    EXPECT_FALSE(second->LatestAuthResponse()->isNew);
}

// Writes bytes that are no store over the secure storage file (and its last good copy when asked).
void DamageSecureStore(const std::filesystem::path& persistent, bool copyToo) {
    using engine::storage::SecureStore;
    // The JSON breaks off inside a value, as after an interrupted write. Mode 0600 lets only the
    // owner read and write the file.
    engine::storage::Files::WriteAllText(persistent / SecureStore::kFileName, "{\"DeviceHash\": \"12", 0600);
    if (copyToo) engine::storage::Files::WriteAllText(persistent / SecureStore::kLastGoodName, "\x01\x02", 0600);
}

TEST_F(Identity, ADamagedSecureStoreKeepsTheDeviceItsHashAndItsPlayer) {
    int userId = 0;
    std::string hash;
    ProfileManager* second = nullptr;
    // The last good copy is left intact, so the hash is recovered from it: one post is enough and
    // no error is logged.
    ASSERT_NO_FATAL_FAILURE(
        SecondRunAfter([this] { DamageSecureStore(folder_ / "persistent", false); }, userId, hash, second));
    const auto auth = Requests("/auth", "POST");
    ASSERT_EQ(auth.size(), 1u) << "no 410, no erase";
    EXPECT_EQ(Body(auth[0])["deviceHash"], hash);
    EXPECT_EQ(*second->UserId(), userId);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0);
}

TEST_F(Identity, LosingTheStoreAndItsCopyStartsANewPlayerHereAndLogsTheLoss) {
    int userId = 0;
    std::string hash;
    ProfileManager* second = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        SecondRunAfter([this] { DamageSecureStore(folder_ / "persistent", true); }, userId, hash, second));
    const auto auth = Requests("/auth", "POST");
    // With both files unreadable a new hash is made. The server knows the device under the old one
    // and answers 410, and the erase repost then creates the new player.
    ASSERT_EQ(auth.size(), 2u);
    EXPECT_EQ(auth[0].status, 410);
    EXPECT_EQ(Body(auth[1])["eraseData"], "True");
    EXPECT_NE(*second->UserId(), userId) << "a new player on this device";
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "credentials are lost"));
    EXPECT_TRUE(log_->Contains(engine::LogType::Error, "starts over as a new player because its secure storage"));

    // The old player was left on the server: its own hash still reaches it.
    ASSERT_TRUE(engine::storage::SecureStorage::Set(PrefsKeys::DeviceHash, hash));
    // The stored hash is read again for this authorization, so putting the old one back is enough
    // to reach the old player within the same run.
    ASSERT_TRUE(AuthorizeDevice(second));
    EXPECT_EQ(*second->UserId(), userId);
}

TEST_F(Identity, TheDeviceHashIsXxHash32OfARandomNumberUnderTheSeedSetting) {
    struct Case {
        std::uint32_t seed;
    };
    ProfileManager* manager = WakeProfileManager();  // its wake draws the nickname first
    for (const Case c : {Case{ProfileSettings::kDefaultDeviceHashSeed}, Case{0u}, Case{0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.seed);
        // A stored hash would be returned as it is, so it is removed to make each seed produce its
        // own.
        engine::storage::SecureStorage::Delete(PrefsKeys::DeviceHash);
        ProfileSettings settings;
        settings.deviceHashSeed = c.seed;
        ProfileSettings::Set(settings);

        // The generator is set to the same state twice: once to learn the number the manager will
        // draw, once so that the manager draws it. Both draws must use the same range, and nothing
        // may draw in between.
        engine::Random::InitState(77);
        const std::string number = std::to_string(engine::Random::Range(0, 9999999));
        engine::Random::InitState(77);
        // Passed by reference and set to true beforehand, so the check shows that the call itself
        // clears it for a device hash.
        bool isSocHash = true;
        const std::string hash = manager->GetDeviceHash(isSocHash);
        EXPECT_FALSE(isSocHash);
        EXPECT_EQ(hash, std::to_string(XXH32(number.data(), number.size(), c.seed)));
        bool again = true;
        EXPECT_EQ(manager->GetDeviceHash(again), hash) << "made once, then kept";
    }
}

TEST_F(Identity, TheSettingsFileAcceptsOnlyA32BitSeedAndASmallRepeatLimit) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t seed;
        int limit;
    };
    const Case cases[] = {
        {R"({"deviceHashSeed": 12345})", true, 12345u, 3},
        {R"({"deviceHashSeed": 4294967295, "authRepeatLimit": 0})", true, 4294967295u, 0},
        {R"({})", true, ProfileSettings::kDefaultDeviceHashSeed, 3},
        {R"({"deviceHashSeed": 4294967296})", false, 0, 0},
        {R"({"deviceHashSeed": -1})", false, 0, 0},
        {R"({"deviceHashSeed": "12"})", false, 0, 0},
        {R"({"authRepeatLimit": -2})", false, 0, 0},
        {R"([1])", false, 0, 0},
        {"not json", false, 0, 0},
    };
    // 4294967295 is the largest 32-bit value and passes, while one more is refused. A field left
    // out keeps its default, so the empty object is valid. The seed and limit of a refused row are
    // placeholders that are not compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProfileSettings out;
        std::string error;
        ASSERT_EQ(ProfileSettings::FromJson(c.text, out, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(out.deviceHashSeed, c.seed);
            EXPECT_EQ(out.authRepeatLimit, c.limit);
        } else {
            // A refusal has to give a reason and leave the output at its defaults.
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(out.deviceHashSeed, ProfileSettings::kDefaultDeviceHashSeed) << "a refused file changes nothing";
        }
    }
}

}  // namespace
}  // namespace mx::test
