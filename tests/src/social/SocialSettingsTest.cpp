/*
 * Pins down how country codes, user names and picture ids become addresses, and which inputs give
 * none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/social/SocialSettings.h"

namespace mx::test {
namespace {

class SocialSettingsTest : public ::testing::Test {
protected:
    // One base ends in a slash and the other does not, yet the expected addresses have exactly one
    // slash after the host in both cases.
    void SetUp() override { SocialSettings::Set({"https://pictures.example/", "https://flags.example"}); }
    void TearDown() override { SocialSettings::Reset(); }
};

// Upper case is lowered, so "DE" gives "de". Length alone is not enough: ".." and "d/" have two
// characters but give no address.
TEST_F(SocialSettingsTest, OnlyTwoLetterCountryCodesMakeAFlagAddress) {
    const std::pair<const char*, std::optional<std::string>> codes[] = {
        {"DE", "https://flags.example/de/shiny/64.png"},
        {"fr", "https://flags.example/fr/shiny/64.png"},
        {"deu", std::nullopt},
        {"d", std::nullopt},
        {"", std::nullopt},
        {"..", std::nullopt},
        {"d/", std::nullopt},
    };
    for (const auto& [code, url] : codes) EXPECT_EQ(SocialSettings::FlagUrl(code), url) << code;
}

TEST_F(SocialSettingsTest, NamesAndIdsCannotLeaveTheirPlaceInAnAddress) {
    EXPECT_EQ(SocialSettings::InstagramUrl("@rider.mx"), "instagram://user?username=rider.mx");
    EXPECT_EQ(SocialSettings::InstagramUrl("a&b=c d"), "instagram://user?username=a%26b%3Dc%20d");
    EXPECT_EQ(SocialSettings::InstagramUrl("@@"), std::nullopt) << "no name";
    EXPECT_EQ(SocialSettings::PictureUrl("1234"), "https://pictures.example/1234/picture?type=large");
    // The slash becomes %2F, which keeps the id a single path segment, while its dots stay as they
    // are. An id that is just ".." gets its dots encoded too.
    EXPECT_EQ(SocialSettings::PictureUrl("../admin?x=1"),
              "https://pictures.example/..%2Fadmin%3Fx%3D1/picture?type=large");
    EXPECT_EQ(SocialSettings::PictureUrl(".."), "https://pictures.example/%2E%2E/picture?type=large");
}

}  // namespace
}  // namespace mx::test
