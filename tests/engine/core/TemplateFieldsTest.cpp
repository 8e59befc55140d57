/*
 * Checks the readers that turn the JSON fields of a template into typed values. Each reader takes
 * the JSON, a key and the current value, and returns the current value when the field cannot be
 * used, so a bad entry leaves a component's setting as it was. The cases go from unusable fields,
 * through the accepted shapes, to the limits of int.
 */
#include "engine/core/TemplateFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using json = nlohmann::json;

TEST(TemplateFields, MissingNullOrMisshapenFieldsKeepTheCurrentValue) {
    const json f = json::parse(R"({"n": null, "s": "text", "o": {}, "a": [1, "x", 3], "short": [1, 2]})");
    for (const char* key : {"absent", "n", "s", "o", "a", "short"}) {
        // Adds the key to any failure message, since all keys share the same checks.
        SCOPED_TRACE(key);
        EXPECT_EQ(TemplateFields::Float(f, key, 2.5f), 2.5f);
        EXPECT_EQ(TemplateFields::Bool(f, key, true), true);
        EXPECT_EQ(TemplateFields::Int(f, key, 7), 7);
        EXPECT_EQ(TemplateFields::Quat(f, key, Quaternion(1, 0, 0, 0)), Quaternion(1, 0, 0, 0));
    }
    EXPECT_EQ(TemplateFields::Field(f, "n"), nullptr);
    // Looking up a key in something that is not an object gives null and does not throw.
    EXPECT_EQ(TemplateFields::Field(json::array(), "n"), nullptr);
    // One bad element rejects the whole array: the result is (4, 5, 6), not a mix such as (1, 5,
    // 3).
    EXPECT_EQ(TemplateFields::Vec3(f, "a", Vector3(4, 5, 6)), Vector3(4, 5, 6));
    EXPECT_EQ(TemplateFields::Vec3(f, "short", Vector3(4, 5, 6)), Vector3(4, 5, 6));
    EXPECT_EQ(TemplateFields::Vec3(f, "o", Vector3(4, 5, 6)), Vector3(4, 5, 6));  // no members: each keeps its own
}

TEST(TemplateFields, ReadsEachShapeTheTemplatesUse) {
    const json f = json::parse(R"({"mass": 3, "inf": "Infinity", "neg": "-inf", "on": 1, "off": false,
        "v": [1, 2, 3, 9], "vo": {"y": 8}, "q": [0, 0, 1, 0], "names": ["a", 2, "b"]})");
    EXPECT_EQ(TemplateFields::Float(f, "mass", 0.0f), 3.0f);
    // JSON has no number for infinity, so Float also accepts it as text, with either sign.
    EXPECT_EQ(TemplateFields::Float(f, "inf", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(TemplateFields::Float(f, "neg", 0.0f), -std::numeric_limits<float>::infinity());
    // A number is accepted as a bool too, with 1 read as true.
    EXPECT_TRUE(TemplateFields::Bool(f, "on", false));
    EXPECT_FALSE(TemplateFields::Bool(f, "off", true));
    EXPECT_EQ(TemplateFields::Int(f, "mass", 0), 3);
    // Elements after the third are ignored.
    EXPECT_EQ(TemplateFields::Vec3(f, "v", Vector3(0.0f)), Vector3(1, 2, 3));
    // The object form is merged by member: only y is given, so x and z keep 1 and 3.
    EXPECT_EQ(TemplateFields::Vec3(f, "vo", Vector3(1, 2, 3)), Vector3(1, 8, 3));
    EXPECT_EQ(TemplateFields::Quat(f, "q", Quaternion(1, 0, 0, 0)), Quaternion(0, 0, 0, 1));  // [x, y, z, w]
    // Entries that are not text are skipped, and the list replaces the old names and does not add
    // to them.
    EXPECT_EQ(TemplateFields::Names(f, "names", {"old"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TemplateFields::Names(f, "mass", {"old"}), (std::vector<std::string>{"old"}));
}

TEST(TemplateFields, IntegersOutsideTheRangeOfIntKeepTheCurrentValue) {
    // These fail in different ways: 9000000000 fits 64 bits but not int, the 20-digit value
    // exceeds even signed 64 bits, and converting 1e30 straight to int is undefined in C++. The
    // range must be checked before any conversion.
    const json f = json::parse(R"({"big": 1e30, "neg": -1e30, "wide": 9000000000, "huge": 18446744073709551615,
        "frac": 2.75, "edge": 2147483647, "low": -2147483648})");
    for (const char* key : {"big", "neg", "wide", "huge"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TemplateFields::Int(f, key, 7), 7);
    }
    // Fractions are cut toward zero, so 2.75 gives 2, not 3.
    EXPECT_EQ(TemplateFields::Int(f, "frac", 0), 2);
    // Both ends of the int range are themselves accepted.
    EXPECT_EQ(TemplateFields::Int(f, "edge", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(TemplateFields::Int(f, "low", 0), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace engine
