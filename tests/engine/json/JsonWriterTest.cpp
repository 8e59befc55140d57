/*
 * Pins down the exact text JsonWriter produces for numbers, containers and strings. Numbers go
 * through FloatText and through whole documents, which must agree for floats, while strings go
 * through AppendString, which adds to the end of a buffer the caller owns.
 */
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/JsonText.h"

using engine::json::Json;
using engine::json::JsonText;
using engine::json::JsonWriter;

TEST(JsonWriter, FloatsAreWrittenAsTheEngineWroteThem) {
    // Floats use the fewest digits that read back to the same value. Plain notation holds from
    // 0.0001 up to 1234567.0; 1e-5f and 1e7f switch to an exponent of at least two digits.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},        {0.12f, "0.12"},
        {357.9f, "357.9"},    {12.0f, "12.0"},
        {100.0f, "100.0"},    {0.0f, "0.0"},
        {-0.0f, "-0.0"},      {-2.5f, "-2.5"},
        {10.01f, "10.01"},    {1.0f / 3, "0.33333334"},
        {0.0001f, "0.0001"},  {1e-5f, "1E-05"},
        {2.5e-6f, "2.5E-06"}, {1234567.0f, "1234567.0"},
        {1e7f, "1E+07"},      {3.4028235e38f, "3.4028235E+38"},
    };
    // Widening 0.1f to double gives about 0.100000001, yet the document must still say 0.1.
    for (auto [value, text] : floats) {
        EXPECT_EQ(JsonWriter::FloatText(value), text);
        // The same value inside a document, as a record member writes it.
        EXPECT_EQ(JsonWriter::Write(Json(static_cast<double>(value))), text);
    }
    const std::pair<double, const char*> doubles[] = {{0.3, "0.3"},
                                                      {1.0 / 3, "0.3333333333333333"},
                                                      {1e15, "1E+15"},
                                                      {1e15 + 0.5, "1000000000000000.5"},
                                                      {123456789012.345, "123456789012.345"}};
    for (auto [value, text] : doubles) EXPECT_EQ(JsonWriter::Write(Json(value)), text);

    // JSON has no literals for these values, so they are written as quoted strings.
    EXPECT_EQ(JsonWriter::Write(Json(std::numeric_limits<double>::quiet_NaN())), "\"NaN\"");
    EXPECT_EQ(JsonWriter::Write(Json(-std::numeric_limits<double>::infinity())), "\"-Infinity\"");
    EXPECT_EQ(JsonWriter::Write(Json(std::int64_t{1700000000000})), "1700000000000");
}

TEST(JsonWriter, WritesCompactTextInKeyOrderWithMinimalEscapes) {
    Json doc = Json::object();
    doc["zeta"] = 1;
    doc["alpha"] = Json::array({true, nullptr, "x"});
    doc["mid"] = Json::object();
    EXPECT_EQ(JsonWriter::Write(doc), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{}})");

    std::string out;
    // The slash, the two-byte letter and 0x7f pass through raw; U+2028 is escaped although it is
    // valid UTF-8.
    JsonWriter::AppendString("q\"b\\s/\n\t\x01 \xc3\xa9 \xe2\x80\xa8 \x7f", out);
    EXPECT_EQ(out, "\"q\\\"b\\\\s/\\n\\t\\u0001 \xc3\xa9 \\u2028 \x7f\"");

    out.clear();
    // 0xff cannot start a character, and 0xc3 lacks its second byte. Each becomes one U+FFFD, and
    // the "(" after them survives.
    JsonWriter::AppendString("bad\xff\xc3(end", out);
    EXPECT_EQ(out, "\"bad\xEF\xBF\xBD\xEF\xBF\xBD(end\"");
    EXPECT_TRUE(JsonText::Parse(out).has_value());
}
