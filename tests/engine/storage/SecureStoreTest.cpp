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
    return info.st_mode & 0777;
}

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
        EXPECT_TRUE(store.Delete("never set"));
    }
    SecureStore again(dir.path());
    EXPECT_EQ(again.Get("GoogleUserToken"), kToken);
    EXPECT_FALSE(again.Has("DeviceHash"));
    // Only the store file itself: no temporary files left, nothing else created.
    EXPECT_EQ(Files::ListFiles(dir.path()).size(), 1u);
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
        EXPECT_EQ(ModeOf(store.file()), 0600u);
        EXPECT_EQ(store.Get("AppleUserToken"), kToken);
        EXPECT_TRUE(log.Contains(LogType::Warning, "restricted"));
    }
    ASSERT_TRUE(Files::WriteAllText(dir.path() / SecureStore::kFileName, "{\"AppleUserToken\":\"" + kToken, 0600));
    log.Clear();
    SecureStore damaged(dir.path());
    EXPECT_FALSE(damaged.Has("AppleUserToken"));
    EXPECT_TRUE(log.Contains(LogType::Error, "unreadable"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret-token"), std::string::npos);
    EXPECT_EQ(Files::ListFiles(dir.path()).size(), 1u);  // the damaged copy, moved aside
    EXPECT_TRUE(damaged.Set("AppleUserToken", "new"));
    EXPECT_EQ(SecureStore(dir.path()).Get("AppleUserToken"), "new");
}
