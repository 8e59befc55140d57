/*
 * Tests the typed key-value store through its public calls and through what it leaves on disk:
 * defaults, type changes, odd keys, reopening, damaged files and an unusable folder. To prove that
 * a write outlives a killed process, the test binary starts itself again as a writer child. The
 * two sides share only the folder and a pipe, both passed through environment variables, and the
 * parent kills the child once a byte arrives on the pipe.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/Files.h"

using engine::LogCapture;
using engine::LogType;
using engine::storage::Files;
using engine::storage::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Both variables must be set for the binary to act as the writer; the parent test sets them after
// the fork, in the child only, so its own environment stays unchanged.
constexpr const char* kWriterFolderVar = "MX_TEST_PREFS_WRITER_FOLDER";
constexpr const char* kWriterFdVar = "MX_TEST_PREFS_WRITER_FD";

// When this test binary is started as the writer child, it writes, reports back and then waits to
// be killed; it never reaches the tests.
const bool kWriterChild = [] {
    // This runs during static initialisation, before main, which is why the child needs no test
    // filter or arguments of its own.
    const char* folder = std::getenv(kWriterFolderVar);
    const char* fd = std::getenv(kWriterFdVar);
    if (folder == nullptr || fd == nullptr) return false;
    {
        PreferenceStore store{fs::path(folder)};
        store.SetInt("coins", 4200);
        store.SetFloat("volume", -12.5f);
        store.SetString("nick", "Rider_77");
        int out = std::atoi(fd);
        // The byte is sent only after the three writes have returned, so the parent cannot kill
        // the child too early. A '0' tells it that the store did not open.
        char done = store.isOpen() ? '1' : '0';
        if (::write(out, &done, 1) != 1) ::_exit(3);
        for (;;) ::pause();  // killed here, with the store still open
    }
}();

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PreferenceStore, TypedValuesDefaultsAndDeletes) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    ASSERT_TRUE(store.isOpen());
    // Without an explicit default, a missing key reads as zero or as empty text.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetFloat("missing", 7.0f), 7.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetInt("n", -42);
    store.SetFloat("f", 0.1f);
    // The explicit length 3 keeps the zero byte inside the text; a plain literal would stop after
    // the "a".
    store.SetString("s", std::string("a\0b", 3));
    EXPECT_EQ(store.GetInt("n"), -42);
    EXPECT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_EQ(store.GetString("s"), std::string("a\0b", 3));

    // A value stored under another type reads as the default.
    EXPECT_EQ(store.GetFloat("n", 3.0f), 3.0f);
    EXPECT_EQ(store.GetString("n", "x"), "x");
    EXPECT_EQ(store.GetInt("s", 9), 9);
    // Writing under another type replaces the old value, so the integer read below falls back to
    // its default of 1.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetInt("n", 1), 1);
    EXPECT_EQ(store.GetString("n"), "now text");

    store.SetString("empty", "");
    // A stored empty text is still a value, so the default must not take its place.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "dflt"), "");

    store.DeleteKey("n");
    // Deleting an absent key must do nothing harmful.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_TRUE(store.HasKey("f"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("s"));
}

TEST(PreferenceStore, HostileKeysAndValuesAreOnlyData) {
    TempFolder dir;
    PreferenceStore store(dir.path());
    // The set covers both SQL quote characters, an embedded zero byte, the empty key, UTF-8 and a
    // very long key.
    const std::string keys[] = {"'; DROP TABLE prefs; --", "\" OR 1=1 --",         std::string("nul\0key", 7), "",
                                "\xe2\x9c\x93 key",        std::string(10000, 'k')};
    int i = 0;
    // The keys get 1 to 6 in order. If two of them were stored as the same key, the later number
    // would overwrite the earlier one and the loop below would notice.
    for (const auto& key : keys) store.SetInt(key, ++i);
    store.SetString("v", "'); DELETE FROM prefs; --");
    i = 0;
    for (const auto& key : keys) EXPECT_EQ(store.GetInt(key), ++i) << key.substr(0, 20);
    // This would be found if the key "nul\0key" were cut off at its zero byte.
    EXPECT_FALSE(store.HasKey("nul"));
    EXPECT_EQ(store.GetString("v"), "'); DELETE FROM prefs; --");
}

TEST(PreferenceStore, ValuesSurviveReopening) {
    TempFolder dir;
    {
        PreferenceStore store(dir.path());
        store.SetInt("level", 3);
        store.SetString("name", "Guest123");
        store.Save();
        // Written after the last Save, so it must reach the file without another explicit call.
        store.SetFloat("after save", 2.5f);
    }
    PreferenceStore again(dir.path());
    EXPECT_EQ(again.GetInt("level"), 3);
    EXPECT_EQ(again.GetString("name"), "Guest123");
    EXPECT_EQ(again.GetFloat("after save"), 2.5f);
}

TEST(PreferenceStore, AWriteSurvivesTheWriterBeingKilled) {
    // In a writer child the initialiser never returns, so any process that reaches a test holds
    // false here.
    ASSERT_FALSE(kWriterChild);
    TempFolder dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The child replaces itself with a new run of this binary, so it starts from clean static
    // state. The pipe's write end stays open across the exec and its number is passed on as text.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        ::setenv(kWriterFolderVar, dir.path().c_str(), 1);
        ::setenv(kWriterFdVar, std::to_string(fds[1]).c_str(), 1);
        ::execl("/proc/self/exe", "prefs-writer", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char done = 0;
    // Blocks until the child reports. Because the parent has closed its own write end, a child
    // that dies early gives end of file and n is 0, rather than a hang.
    ssize_t n = ::read(fds[0], &done, 1);
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(n, 1) << "the writer child ended before writing";
    ASSERT_EQ(done, '1');
    // Ending by signal, not by exit, shows that the child's store was never closed in an orderly
    // way.
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 4200);
    EXPECT_EQ(store.GetFloat("volume"), -12.5f);
    EXPECT_EQ(store.GetString("nick"), "Rider_77");
}

TEST(PreferenceStore, AGarbageFileIsMovedAsideAndAFreshStoreStarts) {
    TempFolder dir;
    fs::path file = dir.path() / PreferenceStore::kFileName;
    std::string garbage(5000, 'x');
    ASSERT_TRUE(Files::WriteAllText(file, garbage));
    // An unrelated file in the same folder must be left alone by the recovery.
    ASSERT_TRUE(Files::WriteAllText(dir.path() / "other.txt", "keep me"));

    LogCapture log;
    {
        PreferenceStore store(dir.path());
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(log.Contains(LogType::Error, "damaged"));
        EXPECT_EQ(store.GetInt("anything", 4), 4);
        store.SetInt("fresh", 1);
    }
    std::vector<fs::path> files = Files::ListFiles(dir.path());
    int asideCount = 0;
    for (const auto& f : files) {
        // With a start position of 0, rfind matches only at the beginning, so this is a prefix
        // test that leaves the rest of the name open.
        if (f.filename().string().rfind(std::string(PreferenceStore::kFileName) + ".corrupt-", 0) == 0) {
            ++asideCount;
            EXPECT_EQ(ReadFile(f), garbage);
        }
    }
    EXPECT_EQ(asideCount, 1);
    EXPECT_EQ(ReadFile(dir.path() / "other.txt"), "keep me");
    // Opening once more must find the fresh file in order and not set it aside again.
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("fresh"), 1);
}

TEST(PreferenceStore, DamagedPagesAreDetectedOnOpen) {
    TempFolder dir;
    fs::path file = dir.path() / PreferenceStore::kFileName;
    {
        PreferenceStore store(dir.path());
        // 500 values of 100 characters make at least 50000 bytes, well past the 12288 where the
        // damage below ends.
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        store.Save();
    }
    {
        // Keep the header, wreck the pages after it.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // The junk covers bytes 4096 to 12287.
        f.seekp(4096);
        std::string junk(8192, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // A leftover write-ahead log could supply intact pages and hide the damage. Removing a file
    // that is not there is no error.
    fs::remove(dir.path() / (std::string(PreferenceStore::kFileName) + "-wal"));
    LogCapture log;
    PreferenceStore store(dir.path());
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(log.Contains(LogType::Error, "damaged"));
    // The old values went with the damaged file; the store now open is a new one.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("works", 1);
    EXPECT_EQ(store.GetInt("works"), 1);
}

TEST(PreferenceStore, AnUnusableFolderGivesDefaultsAndLoggedWrites) {
    TempFolder dir;
    fs::path blocked = dir.path() / "file-not-folder";
    ASSERT_TRUE(Files::WriteAllText(blocked, "x"));
    LogCapture log;
    PreferenceStore store(blocked);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.GetInt("k", 3), 3);
    store.SetInt("k", 1);
    EXPECT_FALSE(store.HasKey("k"));
    // A lower bound, so additional logged errors do not break the test.
    EXPECT_GE(log.Count(LogType::Error), 2);
}
