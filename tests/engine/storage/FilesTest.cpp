/*
 * Exercises the file helpers on real temporary folders: whole-file writes and reads, listing,
 * deletion and failure handling. Failures are expected to come back as false or nullopt with an
 * error captured in the log, so the tests check both the result and the log.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"

using engine::LogCapture;
using engine::LogType;
using engine::storage::Files;

TEST(Files, WholeFileWritesReplaceAtomicallyAndLeaveNoTemporaries) {
    TempFolder dir;
    // Neither json nor deep exists yet, so the first write has to create both parents.
    auto file = dir.path() / "json" / "deep" / "mx_texts.json";
    ASSERT_TRUE(Files::WriteAllText(file, "first"));
    ASSERT_TRUE(Files::WriteAllText(file, "second, longer"));
    EXPECT_EQ(Files::ReadAllText(file), "second, longer");
    // The values 0 and 255 show that bytes pass through without being treated as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(Files::WriteAllBytes(dir.path() / "blob.bin", bytes));
    EXPECT_EQ(Files::ReadAllBytes(dir.path() / "blob.bin"), bytes);
    ASSERT_TRUE(Files::WriteAllText(dir.path() / "empty", ""));
    EXPECT_EQ(Files::ReadAllText(dir.path() / "empty"), "");

    // Comparing the whole list also proves that the two writes left no temporary file beside the
    // target.
    EXPECT_EQ(Files::ListFiles(dir.path() / "json" / "deep"), std::vector<std::filesystem::path>{file});
    EXPECT_TRUE(Files::FileExists(file));
    EXPECT_FALSE(Files::FileExists(dir.path() / "json"));
    EXPECT_TRUE(Files::DirectoryExists(dir.path() / "json"));
}

TEST(Files, ListsOnlyFilesInOrder) {
    TempFolder dir;
    for (const char* name : {"b.json", "a.json", "c.png"}) Files::WriteAllText(dir.path() / name, name);
    Files::CreateDirectory(dir.path() / "sub");
    auto listed = Files::ListFiles(dir.path());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].filename(), "a.json");
    EXPECT_EQ(listed[2].filename(), "c.png");
    EXPECT_TRUE(Files::ListFiles(dir.path() / "absent").empty());
    EXPECT_TRUE(Files::DeleteFile(dir.path() / "a.json"));
    // Deleting a file that is already gone still counts as success.
    EXPECT_TRUE(Files::DeleteFile(dir.path() / "a.json"));
    EXPECT_EQ(Files::ListFiles(dir.path()).size(), 2u);
}

TEST(Files, FailuresAreLoggedNotThrown) {
    TempFolder dir;
    LogCapture log;
    EXPECT_EQ(Files::ReadAllText(dir.path() / "missing.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(dir.path()), std::nullopt);  // a folder is not a file
    ASSERT_TRUE(Files::WriteAllText(dir.path() / "plain", "x"));
    // A regular file stands where the parent folder would have to be, so neither call can succeed.
    EXPECT_FALSE(Files::WriteAllText(dir.path() / "plain" / "child.json", "y"));
    EXPECT_FALSE(Files::CreateDirectory(dir.path() / "plain" / "sub"));
    // Two failed reads, one failed write and one failed folder creation make four; the successful
    // write adds none.
    EXPECT_EQ(log.Count(LogType::Error), 4);
    EXPECT_TRUE(log.Contains("missing.json"));
    EXPECT_EQ(Files::ReadAllText(dir.path() / "plain"), "x");
}
