#include <gtest/gtest.h>

#include "tests/tools/backend/TestBackend.h"

using backend_test::TestBackend;

namespace {
const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
}

TEST(StandIns, GeolocationAnswersTheKeysTheClientReads) {
    backend::BackendOptions options;
    options.geo_country_code = "NZ";
    options.geo_city = "Wanaka";
    TestBackend b(options);
    auto geo = b.Get("/json");
    ASSERT_EQ(geo.status, 200);
    EXPECT_EQ(geo.json["status"], "success");
    EXPECT_EQ(geo.json["countryCode"], "NZ");
    EXPECT_EQ(geo.json["city"], "Wanaka");
    EXPECT_EQ(geo.json["query"], "127.0.0.1");
}

TEST(StandIns, FlagsAndProfilePicturesArePngImages) {
    TestBackend b;
    auto flag = b.Get("/flags/au/shiny/64.png");
    ASSERT_EQ(flag.status, 200);
    EXPECT_EQ(flag.header("Content-Type"), "image/png");
    EXPECT_EQ(flag.body.substr(0, 8), kPngSignature);
    EXPECT_EQ(b.Get("/flags//AU/shiny/64.png").body, flag.body) << "a base ending in \"/\" and upper case are fine";
    EXPECT_NE(b.Get("/flags/fr/shiny/64.png").body, flag.body);
    EXPECT_EQ(b.Get("/flags/a1/shiny/64.png").status, 404);

    auto avatar = b.Get("/avatars/1234567890/picture?type=large");
    ASSERT_EQ(avatar.status, 200);
    EXPECT_EQ(avatar.body.substr(0, 8), kPngSignature);
    EXPECT_EQ(b.Get("/avatars//picture?type=large").status, 404) << "an empty id fails, so the default avatar shows";
}
