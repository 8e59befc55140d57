/*
 * Checks which relative names may be joined to a base folder and which are refused with nullopt
 * and a logged error. Join accepts several components, while JoinName takes a single one.
 */
#include "engine/storage/SafePath.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

using engine::LogCapture;
using engine::LogType;
using engine::storage::SafePath;

TEST(SafePath, JoinsOrdinaryNamesInsideTheBase) {
    const std::filesystem::path base = "/data/persistent";
    EXPECT_EQ(SafePath::Join(base, "json/mx_texts.json"), base / "json/mx_texts.json");
    EXPECT_EQ(SafePath::Join(base, "BestReplay/BestReplay_2_track_1975.json"),
              base / "BestReplay/BestReplay_2_track_1975.json");
    EXPECT_EQ(SafePath::JoinName(base, "userAvatar.png"), base / "userAvatar.png");
    // Leading dots alone are harmless; it is a component that is exactly "." or ".." that gets
    // refused.
    EXPECT_EQ(SafePath::JoinName(base, "..hidden"), base / "..hidden");
    EXPECT_EQ(SafePath::JoinName(base, "bg_01 (copy)"), base / "bg_01 (copy)");
}

TEST(SafePath, RejectsHostileNamesWithALoggedError) {
    const std::string hostile[] = {
        "",    ".",        "..",   "../secure_storage.json", "a/../../b", "/etc/passwd", "json/", "a//b",
        "./a", "a\\..\\b", "a\\b", std::string("x\0y", 3),   "json/..",   "json/./x"};
    for (const auto& text : hostile) {
        // A new capture for each name keeps the count at two, from the two refused calls below.
        LogCapture log;
        EXPECT_EQ(SafePath::Join("/base", text), std::nullopt) << text;
        EXPECT_EQ(SafePath::JoinName("/base", text), std::nullopt) << text;
        EXPECT_EQ(log.Count(LogType::Error), 2) << text;
    }
    LogCapture log;
    EXPECT_EQ(SafePath::JoinName("/base", "levels/track1"), std::nullopt);  // a name, not a path
    EXPECT_TRUE(log.Contains(LogType::Error, "levels/track1"));
    // The same text is a valid relative path, so JoinName refused it only for its separator.
    EXPECT_TRUE(SafePath::IsSafeRelative("levels/track1"));
}
