/*
 * Checks that BuildEquipmentContent is repeatable and that it refuses a broken description. The
 * first test builds one description into two trees and compares the catalogue and the bundles byte
 * for byte; the second feeds in faulty texts one after another and expects an error and no
 * catalogue. Both remove their folder at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestFolders.h"
#include "tools/equipment/src/EquipmentContent.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EquipmentContent, TheSameDescriptionGivesTheSameFiles) {
    const fs::path folder = mx::test::FreshTestFolder("mx_equipment_");
    tools::equipment::EquipmentReport first, second;
    // Output and work folders differ between the two builds, so the second does not find the first
    // one's files in its own.
    ASSERT_TRUE(tools::equipment::BuildEquipmentContent(MX_EQUIPMENT_DESCRIPTION, folder / "a", folder / "wa", first));
    ASSERT_TRUE(tools::equipment::BuildEquipmentContent(MX_EQUIPMENT_DESCRIPTION, folder / "b", folder / "wb", second));
    // Fatal, because the loop below takes the names from the first report for both trees.
    ASSERT_EQ(first.bundles, second.bundles);
    EXPECT_GE(first.bundles.size(), 3u);
    EXPECT_EQ(Read(folder / "a/json/mx_shop_v2.json"), Read(folder / "b/json/mx_shop_v2.json"));
    for (const auto& bundle : first.bundles) {
        const std::string relative = "assetbundles/android/levels/" + bundle;
        EXPECT_EQ(Read(folder / "a" / relative), Read(folder / "b" / relative)) << bundle;
    }
    fs::remove_all(folder);
}

TEST(EquipmentContent, ABrokenDescriptionIsReportedAndWritesNoCatalogue) {
    const fs::path folder = mx::test::FreshTestFolder("mx_equipment_");
    // 12345G fails on the G, which is no hex digit.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{"},
        {"bad colour", R"({"Brands":[{"Name":"A","Bundle":"a","Colors":{"X":"12345G","Y":"000000"}}],
                          "Patterns":["Plain"],"Objects":[],"Bikes":[]})"},
        {"one colour", R"({"Brands":[{"Name":"A","Bundle":"a","Colors":{"X":"FFFFFF"}}],
                          "Patterns":["Plain"],"Objects":[],"Bikes":[]})"},
        {"no brands key", R"({"Patterns":["Plain"],"Objects":[],"Bikes":[]})"},
    };
    for (const auto& [name, text] : cases) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the build reads it.
        std::ofstream(folder / "d.json") << text;
        tools::equipment::EquipmentReport report;
        EXPECT_FALSE(tools::equipment::BuildEquipmentContent(folder / "d.json", folder / "out", folder / "w", report))
            << name;
        EXPECT_FALSE(report.errors.empty()) << name;
        EXPECT_FALSE(fs::exists(folder / "out/json/mx_shop_v2.json")) << name;
    }
    fs::remove_all(folder);
}

}  // namespace
