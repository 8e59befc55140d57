#include "engine/text/Guid.h"

#include <gtest/gtest.h>

#include <regex>

using engine::text::Guid;

TEST(Guid, NewGuidsAreRandomVersion4InLowerCase) {
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  Guid a = Guid::NewGuid();
  Guid b = Guid::NewGuid();
  EXPECT_NE(a, b);
  EXPECT_TRUE(std::regex_match(a.ToString(), form)) << a.ToString();
  EXPECT_EQ(Guid::TryParse(a.ToString()), a);
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, ParsesTheCommonFormsOnly) {
  auto g = Guid::TryParse("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(Guid::TryParse("0f8fad5bd9cb469fa16570867728950e"), g);
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                          "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
    EXPECT_EQ(Guid::TryParse(bad), std::nullopt) << bad;
  }
}
