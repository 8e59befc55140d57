/*
 * Runs BuildSponsorContent on small descriptions and reads the results back, mostly through the
 * game's own parsers. Each test lays out a sponsors.json and a data folder holding
 * json/mx_content.json, since the tool adds its catalogue to that file and puts pictures under
 * data/sponsors. Accepted input is checked by the pictures and the parsed values, refused input by
 * the false result and by files that must not appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/frame/QuorExt.h"
#include "src/rewards/inlevel/InLevelAdsData.h"
#include "src/rewards/sponsors/SponsorBanners.h"
#include "tests/support/TestFolders.h"
#include "tools/sponsors/src/SponsorContent.h"

namespace {

// Makes the missing parent folders first and replaces any old content; the stream is closed before
// returning, so the tool sees the whole text.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Reads up to the default-made end iterator; a file that does not open gives an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tool's catalogue is what the game's catalogue reads: the banners by group, each with a drawn logo.
TEST(SponsorTool, DrawsLogosAndWritesTheCatalogueTheGameReads) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_");
    // The input lists Id 2 before Id 1, but in the catalogue read back korvo (Id 1, Group 0) is at
    // index 0 and ridge (Id 2, Group 4) at index 1, so the checks below use that order.
    Write(folder / "sponsors.json", R"([{"Id": 2, "Name": "ridge", "Group": 4, "BackColors": ["FF0000"]},
                                        {"Id": 1, "Name": "korvo", "Group": 0, "Percentage": 3}])");
    Write(folder / "data" / "json" / "mx_content.json", R"({"SceneBundles": {}, "MenuLevelsDTO": {}})");
    std::vector<std::string> errors;
    ASSERT_TRUE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    // file_size throws for a missing file, so this fails for an absent logo as well as for an
    // empty one.
    EXPECT_GT(std::filesystem::file_size(folder / "data" / "sponsors" / "ridge.png"), 0u);
    const auto root = nlohmann::json::parse(Read(folder / "data" / "json" / "mx_content.json"));
    // The key was there before the build and has to survive the catalogue being added.
    ASSERT_TRUE(root.contains("SceneBundles"));
    auto catalogue = mx::QuorExt::FromJson<mx::SponsorBanners>(root["SponsorBanners"].dump());
    ASSERT_TRUE(catalogue);
    catalogue->ParseGroups();
    ASSERT_EQ(catalogue->Banners.size(), 2u);
    EXPECT_EQ(catalogue->Banners[1].Group, mx::SponsorGroup::BillboardSmall);
    EXPECT_EQ(catalogue->Banners[0].Percentage, 3);
    std::filesystem::remove_all(folder);
}

// The game's own banner beside the catalogue: its record and logo in the shipped sponsor folder, and no
// part of the catalogue the server hands out.
TEST(SponsorTool, WritesTheDefaultBannerBesideTheCatalogue) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_default_");
    // The description may be an object with Default and Banners, as here, or a bare array of
    // banners, as in the test above.
    Write(folder / "sponsors.json", R"({"Default": {"Id": 0, "Name": "house", "BackColors": ["FFFFFF"]},
                                        "Banners": [{"Id": 1, "Name": "korvo", "Group": 3}]})");
    Write(folder / "data" / "json" / "mx_content.json", "{}");
    std::vector<std::string> errors;
    // errors[0] is evaluated only when the assertion fails, so the empty list of a good build is
    // not indexed.
    ASSERT_TRUE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors)) << errors[0];
    EXPECT_GT(std::filesystem::file_size(folder / "data" / "sponsors" / "house.png"), 0u);
    auto banner = mx::QuorExt::FromJson<mx::SponsorBanner>(Read(folder / "data" / "sponsors" / "default.json"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Name, "house");
    EXPECT_EQ(banner->BackColors, (std::vector<std::string>{"FFFFFF"}));
    auto catalogue = mx::QuorExt::FromJson<mx::SponsorBanners>(
        nlohmann::json::parse(Read(folder / "data" / "json" / "mx_content.json"))["SponsorBanners"].dump());
    ASSERT_TRUE(catalogue);
    catalogue->ParseGroups();
    ASSERT_EQ(catalogue->Banners.size(), 1u);
    EXPECT_EQ(catalogue->Banners[0].Name, "korvo");

    // From data/sponsors this name would lead to data/house.png, the file looked for below.
    Write(folder / "sponsors.json", R"({"Default": {"Name": "../house"}, "Banners": []})");
    errors.clear();
    EXPECT_FALSE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "house.png"));
    std::filesystem::remove_all(folder);
}

// The in-level ads' pictures are drawn beside the logos (the TV clip a picture per frame) and the data is
// written where the scenes read it; a picture name leaving the folder refuses the whole.
TEST(SponsorTool, DrawsTheInLevelAdPicturesAndWritesTheDataTheScenesRead) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_inlevel_");
    Write(folder / "data" / "json" / "mx_content.json", "{}");
    Write(folder / "sponsors.json", R"({"Banners": [], "InLevelAds": {"DistanceRange": 30, "PrebakedBanners": 1,
        "Banners": ["ad_one"], "Videos": ["spot"], "Fallbacks": [{"Name": "board", "Tags": [{"Tag": 2, "Weight": 4}]}],
        "TvClip": {"Name": "clip", "Frames": 2, "FrameSeconds": 0.5}}})");
    std::vector<std::string> errors;
    ASSERT_TRUE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors)) << errors[0];
    // Two frames make clip_0 and clip_1, numbered from 0.
    for (const char* picture : {"ad_one", "spot", "board", "clip_0", "clip_1"})
        EXPECT_GT(std::filesystem::file_size(folder / "data" / "sponsors" / (std::string(picture) + ".png")), 0u);
    const auto data = mx::InLevelAdsData::Parse(Read(folder / "data" / "sponsors" / "inlevel_ads.json"));
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->DistanceRange, 30.0f);
    EXPECT_EQ(data->PrebakedBanners, 1);
    ASSERT_EQ(data->Fallbacks.size(), 1u);
    ASSERT_EQ(data->Fallbacks[0].Tags.size(), 1u);
    EXPECT_EQ(data->Fallbacks[0].Tags[0].sceneTag, mx::SceneTags::SX);
    EXPECT_EQ(data->Fallbacks[0].Tags[0].weight, 4);
    EXPECT_EQ(data->TvClipFrames, 2);

    // The good build above left this file, so it has to go before its absence can show that the
    // refused build wrote none.
    std::filesystem::remove(folder / "data" / "sponsors" / "inlevel_ads.json");
    Write(folder / "sponsors.json", R"({"Banners": [], "InLevelAds": {"Banners": ["../away"]}})");
    errors.clear();
    EXPECT_FALSE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "sponsors" / "inlevel_ads.json"));
    std::filesystem::remove_all(folder);
}

TEST(SponsorTool, RefusesNamesLeavingTheFolderAndRepeatedIds) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_bad_");
    Write(folder / "sponsors.json",
          R"([{"Id": 1, "Name": "../escape"}, {"Id": 2, "Name": "a"}, {"Id": 2, "Name": "b"}])");
    Write(folder / "data" / "json" / "mx_content.json", "{}");
    std::vector<std::string> errors;
    EXPECT_FALSE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    // One error for ../escape and one for the second use of Id 2, so the tool goes on after the
    // first fault it finds.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "escape.png"));
    // The content file still holds just what the test wrote: a refused description adds no
    // catalogue to it.
    EXPECT_EQ(Read(folder / "data" / "json" / "mx_content.json"), "{}");
    std::filesystem::remove_all(folder);
}

}  // namespace
