#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/frame/QuorExt.h"
#include "src/rewards/sponsors/SponsorBanners.h"
#include "tests/support/TestFolders.h"
#include "tools/sponsors/src/SponsorContent.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tool's catalogue is what the game's catalogue reads: the banners by group, each with a drawn logo.
TEST(SponsorTool, DrawsLogosAndWritesTheCatalogueTheGameReads) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_");
    Write(folder / "sponsors.json", R"([{"Id": 2, "Name": "ridge", "Group": 4, "BackColors": ["FF0000"]},
                                        {"Id": 1, "Name": "korvo", "Group": 0, "Percentage": 3}])");
    Write(folder / "data" / "json" / "mx_content.json", R"({"SceneBundles": {}, "MenuLevelsDTO": {}})");
    std::vector<std::string> errors;
    ASSERT_TRUE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    EXPECT_GT(std::filesystem::file_size(folder / "data" / "sponsors" / "ridge.png"), 0u);
    const auto root = nlohmann::json::parse(Read(folder / "data" / "json" / "mx_content.json"));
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
    Write(folder / "sponsors.json", R"({"Default": {"Id": 0, "Name": "house", "BackColors": ["FFFFFF"]},
                                        "Banners": [{"Id": 1, "Name": "korvo", "Group": 3}]})");
    Write(folder / "data" / "json" / "mx_content.json", "{}");
    std::vector<std::string> errors;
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

    Write(folder / "sponsors.json", R"({"Default": {"Name": "../house"}, "Banners": []})");
    errors.clear();
    EXPECT_FALSE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "house.png"));
    std::filesystem::remove_all(folder);
}

TEST(SponsorTool, RefusesNamesLeavingTheFolderAndRepeatedIds) {
    const auto folder = mx::test::FreshTestFolder("mx_sponsor_tool_bad_");
    Write(folder / "sponsors.json",
          R"([{"Id": 1, "Name": "../escape"}, {"Id": 2, "Name": "a"}, {"Id": 2, "Name": "b"}])");
    Write(folder / "data" / "json" / "mx_content.json", "{}");
    std::vector<std::string> errors;
    EXPECT_FALSE(tools::sponsors::BuildSponsorContent(folder / "sponsors.json", folder / "data", errors));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "escape.png"));
    EXPECT_EQ(Read(folder / "data" / "json" / "mx_content.json"), "{}");
    std::filesystem::remove_all(folder);
}

}  // namespace
