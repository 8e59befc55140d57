/*
 * Checks how content names become store paths and full paths on disk, under either the persistent
 * or the shipped root. The full-path functions return an optional that is empty when a name is
 * refused, so the tests check it before reading it.
 */
#include "src/content/PathKeys.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "src/content/DebugConfigs.h"
#include "tests/src/content/ContentFixture.h"

namespace mx {
namespace {

using PathKeysTest = ContentFixture;

TEST_F(PathKeysTest, StorePathsOfEachKind) {
    EXPECT_EQ(PathKeys::GetJsonResourcePath("mx_texts"), "/json/mx_texts.json");
    EXPECT_EQ(PathKeys::GetBundlesResourcePath("track_1"), "/assetbundles/android/levels/track_1");
    EXPECT_EQ(PathKeys::GetSponsorsResourcePath("brand"), "/sponsors/brand.png");
    EXPECT_EQ(PathKeys::GetBestReplayResourcePath("BestReplay_1_2_3"), "/BestReplay/BestReplay_1_2_3.json");
    EXPECT_EQ(PathKeys::GetBrandsResourcePath("b"), "/Brands/b");
}

TEST_F(PathKeysTest, FullPathIsTheSameWithOrWithoutLeadingSlash) {
    const auto a = PathKeys::GetFullPath("json/mx_texts.json", PathType::persistent);
    const auto b = PathKeys::GetFullPath("/json/mx_texts.json", PathType::persistent);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(*a, (persistent_ / "json" / "mx_texts.json").string());
    // The optional is compared directly with a string, so a refused path fails here too instead of
    // being dereferenced.
    EXPECT_EQ(PathKeys::GetJsonFullPath("mx_texts", PathType::streaming), (shipped_ / "json/mx_texts.json").string());
}

TEST_F(PathKeysTest, NamesFromContentCannotLeaveTheRoot) {
    engine::LogCapture log;
    // Four shapes are refused: steps to a parent folder, an empty segment, a lone slash that names
    // no file, and a backslash.
    EXPECT_FALSE(PathKeys::GetBundlesFullPath("../../etc/passwd", PathType::persistent));
    EXPECT_FALSE(PathKeys::GetJsonFullPath("a//b", PathType::streaming));
    EXPECT_FALSE(PathKeys::GetFullPath("/", PathType::persistent));
    EXPECT_FALSE(PathKeys::GetSponsorsFullPath("x\\y", PathType::persistent));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Refused unsafe path"));
}

TEST_F(PathKeysTest, ContentFileFollowsTheDebugContentSwitch) {
    EXPECT_EQ(PathKeys::ContentJsonName(), "mx_content");
    // The name is worked out on each call, so turning the switch on takes effect without a
    // restart.
    DebugConfigs::Instance()->_isContentDebug = true;
    EXPECT_EQ(PathKeys::ContentJsonName(), "mx_content_debug_2");
}

}  // namespace
}  // namespace mx
