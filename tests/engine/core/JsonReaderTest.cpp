#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/SameJsonTree.h"

namespace {

using engine::JsonReader;
using nlohmann::json;
using nlohmann::ordered_json;

// Documents the quick path reads; each must give the library parser's tree exactly.
const char* const kReadable[] = {
    "0",
    "-0",
    "-0.0",
    "7",
    "-7",
    "1.5",
    "1E5",
    "1e-3",
    "-2.5e+10",
    "0.1",
    "105.0211",
    // Fifteen digits are divided out directly; more go to the full conversion.
    "-12345.6789012345",
    "0.30000000000000004",
    "3.4028234663852886e38",
    "4.9e-324",
    "18446744073709551615",
    "-9223372036854775808",
    // Too large for 64 bits: a double, as the library makes it.
    "18446744073709551616",
    "-9223372036854775809",
    "123456789012345678901234567890",
    "true",
    "false",
    "null",
    "\"\"",
    "  \t\r\n[ 1 , 2 ]\n ",
    "[]",
    "{}",
    "[[],[[]],{}]",
    R"("tab\tnew\nquote\"slash\/back\\ \b\f\r")",
    R"("\u0041\u00e9\u20AC\ud83d\ude00")",
    "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xD0\xB7\xD0\xB0\xD0\xB5\xD0\xB7\xD0\xB4\"",
    R"({"b":1,"a":[true,null,{"x":-1.25}],"c":"s"})",
    // A repeated key: its first place, its last value.
    R"({"k":1,"j":2,"k":{"z":3}})",
    R"({"name":"Ground","components":[{"type":"MeshCollider","fields":{"sharedMesh":"Track_ground",
       "material":{"dynamicFriction":1.0,"staticFriction":0.6}}}],"position":[-15.0,0.0,0.0],"layer":8})",
};

// Not JSON: the quick path declines and the library's parser refuses it too.
const char* const kBroken[] = {
    "",
    "   ",
    "01",
    "-",
    "1.",
    ".5",
    "1e",
    "+1",
    "[1,]",
    "[1 2]",
    "{\"a\":1,}",
    "{\"a\" 1}",
    "{a:1}",
    "{\"a\":}",
    "tru",
    "nul",
    "[",
    "{",
    "\"open",
    "1 2",
    "[1]]",
    "\"\x01\"",
    "\"\\x\"",
    "\"\\u12\"",
    "\"\\ud800\"",
    "\"\\udc00\"",
    "\"\\ud800\\u0041\"",
    "\"\xC0\xAF\"",
    "\"\xE0\x80\xAF\"",
    "\"\xED\xA0\x80\"",
    "\"\xF4\x90\x80\x80\"",
    "\"\xFF\"",
    "\"\xC3\"",
    "NaN",
    "Infinity",
    "1e400",
};

template <class BasicJson>
void ExpectSameAsLibrary(const std::string& text) {
    BasicJson quick;
    ASSERT_TRUE(JsonReader::TryRead(text, quick)) << text;
    const BasicJson library = BasicJson::parse(text);
    EXPECT_TRUE(mx::test::SameJsonTree(quick, library)) << text << "\n" << quick.dump() << "\n" << library.dump();
}

TEST(JsonReaderTest, ReadsTheLibrarysTree) {
    for (const char* text : kReadable) {
        ExpectSameAsLibrary<json>(text);
        ExpectSameAsLibrary<ordered_json>(text);
    }
}

TEST(JsonReaderTest, LeavesBrokenTextToTheLibraryWhichRefusesIt) {
    for (const char* text : kBroken) {
        json quick;
        EXPECT_FALSE(JsonReader::TryRead(text, quick)) << text;
        EXPECT_TRUE(JsonReader::Read<json>(text).is_discarded()) << text;
    }
}

// What the quick path declines but is JSON still reads, through the library.
TEST(JsonReaderTest, ReadFallsBackForWhatTheQuickPathDeclines) {
    const std::string bom = "\xEF\xBB\xBF[1]";
    EXPECT_EQ(JsonReader::Read<json>(bom), json::array({1}));
    std::string deep = std::string(JsonReader::kMaxDepth + 1, '[') + std::string(JsonReader::kMaxDepth + 1, ']');
    json quick;
    EXPECT_FALSE(JsonReader::TryRead(deep, quick));
    EXPECT_TRUE(JsonReader::Read<json>(deep).is_array());
    deep = std::string(JsonReader::kMaxDepth, '[') + std::string(JsonReader::kMaxDepth, ']');
    EXPECT_TRUE(JsonReader::TryRead(deep, quick));
}

}  // namespace
