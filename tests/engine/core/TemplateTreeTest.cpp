// A template's text read straight into its tree must give the tree that reading the text as JSON,
// checking it and converting it gives: the same objects, numbers to the bit, fields and texts.
#include "engine/core/TemplateTree.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TemplateSchema.h"
#include "engine/core/detail/TemplateTextReader.h"
#include "tests/support/SameTemplateTree.h"

namespace {

using engine::TemplateTree;
using nlohmann::json;

struct TreeText {
    const char* label;
    const char* text;
    bool quick;  // whether the direct reader takes it, rather than handing it to the JSON path
};

class TemplateTreeRead : public ::testing::TestWithParam<TreeText> {};

TEST_P(TemplateTreeRead, GivesTheTreeOfTheParsedDescription) {
    const TreeText& c = GetParam();
    TemplateTree quick;
    EXPECT_EQ(engine::detail::ReadTemplateText(c.text, quick), c.quick);

    TemplateTree::ReadResult read = TemplateTree::Read(c.text);
    ASSERT_EQ(read.outcome, TemplateTree::Outcome::Read) << read.problem;
    json parsed = json::parse(c.text);
    ASSERT_EQ(engine::TemplateSchema::Check(parsed), "");
    const TemplateTree reference = TemplateTree::FromChecked(std::move(parsed));

    EXPECT_TRUE(mx::test::SameTemplateTree(*read.tree, reference)) << read.tree->ToJson().dump();
}

INSTANTIATE_TEST_SUITE_P(
    Core, TemplateTreeRead,
    ::testing::Values(
        TreeText{"Compact",
                 R"({"children":[{"components":[{"fields":{"mesh":"road","size":[1,2.5,-0.0]},"type":"Holder"},)"
                 R"({"enabled":false,"type":"Spin"}],"name":"Surface","position":[0.1,-0.0025,-0],"scale":[2,2,2]}],)"
                 R"("active":false,"layer":8,"name":"Ramp","quaternion":[0,0.7071068,0,0.7071068],"tag":"Ground"})",
                 true},
        TreeText{
            "AnyKeyOrderAndSpaces",
            "{ \"name\" : \"A\",\n  \"children\" : [ { \"name\" : \"B\" }, { \"rotation\" : [ 0 , 90 , 1e2 ] } ],"
            "\n  \"components\" : [ { \"type\" : \"X\" , \"fields\" : { \"b\" : \"two\", \"a\" : [\"one\"] } } ] }",
            true},
        TreeText{"UnknownKeysAreSkipped",
                 R"({"future":{"x":[1,{"y":null}]},"name":"A","components":[{"later":true,"type":"X"}]})", true},
        TreeText{"EscapedKeysAndTexts", R"({"na\u006de":"caf\u00e9 \"x\"","components":[{"type":"T\/U"}]})", true},
        TreeText{
            "LargeIntegers",
            R"({"name":"A","position":[18446744073709551615,-9223372036854775808,123456789012345678901234567890]})",
            true},
        // A repeated key takes its last value, as the JSON reader has it: left to that path.
        TreeText{"RepeatedName", R"({"name":5,"name":"A"})", false},
        TreeText{"RepeatedType", R"({"components":[{"type":3,"type":"X"}]})", false},
        TreeText{"EmptyObject", "{}", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TemplateTreeRead, FaultsAreTheSchemaChecksOwn) {
    const struct {
        const char* text;
        TemplateTree::Outcome outcome;
    } cases[] = {
        {"{\"name\": ", TemplateTree::Outcome::NotJson},
        {"[1, 2]", TemplateTree::Outcome::NotObject},
        {R"({"name": "A", "children": [{"tag": 1}]})", TemplateTree::Outcome::Refused},
    };
    for (const auto& c : cases) {
        const TemplateTree::ReadResult read = TemplateTree::Read(c.text);
        EXPECT_EQ(read.outcome, c.outcome) << c.text;
        EXPECT_FALSE(read.tree) << c.text;
        if (c.outcome != TemplateTree::Outcome::NotJson) {
            EXPECT_EQ(read.problem, engine::TemplateSchema::Check(json::parse(c.text))) << c.text;
        }
    }
}

}  // namespace
