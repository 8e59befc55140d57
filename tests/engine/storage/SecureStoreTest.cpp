/*
 * Tests the credential store, which keeps its values in an owner-only file beside a last good
 * copy. The tests damage, loosen or remove these files between openings and check what the next
 * opening recovers, what it logs and whether it reports a loss. A single damaged or missing file
 * is a warning; only when both are unreadable are the credentials lost. Token text must not show
 * up in the captured log.
 */
#include "engine/storage/SecureStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Files.h"

using engine::LogCapture;
using engine::LogType;
using engine::storage::Files;
using engine::storage::SecureStore;

namespace {

unsigned ModeOf(const std::filesystem::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    // The mask drops the file type bits so that the result compares directly with 0600. If stat
    // fails, the zeroed struct gives 0 and the comparison fails.
    return info.st_mode & 0777;
}

// The part "secret-token" is what the tests search for in the log lines.
const std::string kToken = "eyJhbGciOiJIUzI1NiJ9.secret-token-value";

}  // namespace

TEST(SecureStore, KeepsValuesInAnOwnerOnlyFileAndNeverLogsThem) {
    TempFolder dir;
    LogCapture log;
    {
        SecureStore store(dir.path());
        EXPECT_FALSE(store.Has("GoogleUserToken"));
        EXPECT_EQ(store.Get("GoogleUserToken"), std::nullopt);
        EXPECT_TRUE(store.Set("GoogleUserToken", kToken));
        EXPECT_TRUE(store.Set("DeviceHash", "123456"));
        EXPECT_TRUE(store.Has("GoogleUserToken"));
        EXPECT_EQ(store.Get("GoogleUserToken"), kToken);
        EXPECT_EQ(ModeOf(store.file()), 0600u);
        EXPECT_TRUE(store.Delete("DeviceHash"));
        // Deleting a key that was never set still reports success.
        EXPECT_TRUE(store.Delete("never set"));
    }
    SecureStore again(dir.path());
    EXPECT_EQ(again.Get("GoogleUserToken"), kToken);
    EXPECT_FALSE(again.Has("DeviceHash"));
    // The store file and its last good copy: no temporary files left, nothing else created.
    EXPECT_EQ(Files::ListFiles(dir.path()).size(), 2u);
    EXPECT_EQ(ModeOf(again.lastGoodFile()), 0600u);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos);
}

TEST(SecureStore, TightensALooseFileAndSetsADamagedOneAside) {
    TempFolder dir;
    {
        SecureStore store(dir.path());
        store.Set("AppleUserToken", kToken);
        ::chmod(store.file().c_str(), 0644);
    }
    LogCapture log;
    {
        SecureStore store(dir.path());
        // Opening alone has to tighten the mode from 0644; no write happens in between.
        EXPECT_EQ(ModeOf(store.file()), 0600u);
        EXPECT_EQ(store.Get("AppleUserToken"), kToken);
        EXPECT_TRUE(log.Contains(LogType::Warning, "restricted"));
    }
    // Damaged with its copy intact: the copy is read and the store written again from it.
    ASSERT_TRUE(Files::WriteAllText(dir.path() / SecureStore::kFileName, "{\"AppleUserToken\":\"" + kToken, 0600));
    // The file just written lacks its closing quote and brace, so it cannot be parsed. Clearing
    // the log makes the checks below count only what this opening reports.
    log.Clear();
    {
        SecureStore restored(dir.path());
        EXPECT_EQ(restored.Get("AppleUserToken"), kToken);
        EXPECT_FALSE(restored.CredentialsLost());
        EXPECT_TRUE(log.Contains(LogType::Warning, "restored from its last good copy"));
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
    // Reads through another new store, which shows that the recovery reached the disk and not just
    // memory.
    EXPECT_EQ(SecureStore(dir.path()).Get("AppleUserToken"), kToken) << "the store itself was rewritten";

    // Both damaged: the loss is an error, both files move aside, and the store starts empty.
    ASSERT_TRUE(Files::WriteAllText(dir.path() / SecureStore::kFileName, "{\"AppleUserToken\":\"" + kToken, 0600));
    // Three control bytes are no JSON, so the copy cannot help this time.
    ASSERT_TRUE(Files::WriteAllText(dir.path() / SecureStore::kLastGoodName, std::string("\0\1\2", 3), 0600));
    log.Clear();
    SecureStore damaged(dir.path());
    EXPECT_FALSE(damaged.Has("AppleUserToken"));
    EXPECT_TRUE(damaged.CredentialsLost());
    EXPECT_TRUE(log.Contains(LogType::Error, "credentials are lost"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos);
    // The exact count also shows that opening after a loss does not write a new empty store.
    EXPECT_EQ(Files::ListFiles(dir.path()).size(), 3u);  // the restored one's damaged copy and these two, aside
    // A loss must not block later use: the next Set starts a store that can be read again.
    EXPECT_TRUE(damaged.Set("AppleUserToken", "new"));
    EXPECT_EQ(SecureStore(dir.path()).Get("AppleUserToken"), "new");
}

TEST(SecureStore, AMissingStoreIsReadFromItsCopyAndANewInstallIsNoLoss) {
    TempFolder dir;
    LogCapture log;
    // In an empty folder both files are absent, which means a first start and not a loss, so
    // nothing may be logged.
    EXPECT_FALSE(SecureStore(dir.path()).CredentialsLost());
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
    {
        SecureStore store(dir.path());
        // This one call has to fill the copy as well, since the store file is removed next and the
        // value is still expected.
        ASSERT_TRUE(store.Set("DeviceHash", "123456"));
    }
    std::filesystem::remove(dir.path() / SecureStore::kFileName);
    SecureStore again(dir.path());
    EXPECT_EQ(again.Get("DeviceHash"), "123456");
    EXPECT_TRUE(log.Contains(LogType::Warning, "was missing; restored"));

    // A store of an older version without a copy gets one when it opens.
    std::filesystem::remove(dir.path() / SecureStore::kLastGoodName);
    // The temporary is opened and destroyed at once, so the copy has to come from opening, without
    // any Set.
    SecureStore{dir.path()};
    EXPECT_EQ(SecureStore::Parse(*Files::ReadAllText(dir.path() / SecureStore::kLastGoodName))->at("DeviceHash"),
              "123456");
}

TEST(SecureStore, ParseTakesOnlyAnObjectOfTexts) {
    EXPECT_FALSE(SecureStore::Parse(""));
    EXPECT_FALSE(SecureStore::Parse("[\"a\"]"));
    EXPECT_FALSE(SecureStore::Parse("{\"a\":"));
    // The bytes ff fe are not valid UTF-8, so the braces after them do not count.
    EXPECT_FALSE(SecureStore::Parse(std::string("\xff\xfe{}", 4)));
    // Members that are not texts are dropped without failing the whole: of four, the number and
    // the null go, and "a" and "d" stay.
    const auto values = SecureStore::Parse(R"({"a":"1","b":2,"c":null,"d":"x"})");
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (SecureStore::Values{{"a", "1"}, {"d", "x"}}));
}
