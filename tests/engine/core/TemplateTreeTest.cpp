// A template's text read straight into its tree must give the tree that reading the text as JSON,
// checking it and converting it gives: the same objects, numbers to the bit, fields and texts.
#include "engine/core/TemplateTree.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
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

// A field's text 70 arrays down, deeper than the texts' walk goes.
const char* DeepFields() {
    static const std::string text = R"({"components":[{"fields":{"a":)" + std::string(70, '[') + R"("deep")" +
                                    std::string(70, ']') + R"(},"type":"X"}]})";
    return text.c_str();
}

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

    // A tree read straight has a binary form, which reads back to the same tree and is written
    // again byte for byte; one from the JSON path has none.
    const std::optional<std::string> binary = read.tree->ToBinary();
    ASSERT_EQ(binary.has_value(), c.quick);
    if (!binary) return;
    EXPECT_TRUE(TemplateTree::IsBinary(*binary));
    const std::optional<TemplateTree> again = TemplateTree::ReadBinary(*binary);
    ASSERT_TRUE(again);
    EXPECT_TRUE(mx::test::SameTemplateTree(*again, reference)) << again->ToJson().dump();
    EXPECT_EQ(again->ToBinary(), binary);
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
            "\n  \"components\" : [ { \"type\" : \"X\" , \"fields\" : { \"a\" : [\"one\"], \"b\" : \"two\" } } ] }",
            true},
        // Fields are kept as their text only where building them later gives the same value and
        // texts: keys out of order, an escape and nesting past the texts' walk go the JSON way.
        TreeText{"FieldKeysOutOfOrder", R"({"components":[{"fields":{"b":"two","a":["one"],"b":"three"},"type":"X"}]})",
                 false},
        TreeText{"EscapedFieldText", R"({"components":[{"fields":{"mesh":"ro\u0061d"},"type":"X"}]})", false},
        TreeText{"DeepFields", DeepFields(), false},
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

// A binary form that is cut short or has any byte changed is refused, or is exactly what the tree
// it reads to writes: no damage reads as a different tree than its bytes say.
TEST(TemplateTreeBinary, DamagedFormsAreRefusedOrReadAsWhatTheySay) {
    const TemplateTree::ReadResult read = TemplateTree::Read(
        R"({"children":[{"components":[{"fields":{"mesh":"road","size":[1,2.5]},"type":"Holder"},)"
        R"({"enabled":false,"type":"Spin"}],"name":"Surface","position":[0.1,-0.0025,0],"scale":[2,2,2]}],)"
        R"("active":false,"layer":8,"name":"Ramp","quaternion":[0,0.7071068,0,0.7071068],"tag":"Ground"})");
    ASSERT_TRUE(read.tree);
    const std::string binary = *read.tree->ToBinary();
    for (std::size_t n = 0; n < binary.size(); ++n) EXPECT_FALSE(TemplateTree::ReadBinary(binary.substr(0, n))) << n;
    EXPECT_FALSE(TemplateTree::ReadBinary(binary + '\0'));
    for (std::size_t at = 0; at < binary.size(); ++at)
        for (const unsigned char flip : {0x01, 0x20, 0x80, 0xFF}) {
            std::string damaged = binary;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            if (const std::optional<TemplateTree> tree = TemplateTree::ReadBinary(damaged)) {
                EXPECT_EQ(tree->ToBinary(), damaged) << at;
            }
        }
}

// Hostile claims in a binary form: a hierarchy deeper than any template may be (the reader
// recurses once per level), counts far beyond the bytes, values no text could give.
std::string u32(std::uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string header(std::uint32_t nodes, std::uint32_t components) {
    return std::string("\0MXT\1", 5) + u32(nodes) + u32(components);
}

// One object with one component "X" whose fields are `fields`, then `texts` (their count and each
// one's offset and length).
std::string withFields(std::string_view fields, const std::string& texts) {
    return header(1, 1) + std::string("\0\1\1\0", 4) + u32(1) + u32(1) + "X" + "\6" +
           u32(static_cast<std::uint32_t>(fields.size())) + std::string(fields) + texts;
}

TEST(TemplateTreeBinary, HostileFormsAreRefused) {
    // A chain of `levels` objects, each the only child of the one above it.
    const auto chain = [&](std::uint32_t levels) {
        std::string out = header(levels, 0);
        for (std::uint32_t i = 1; i < levels; ++i) out += std::string("\0\2\1\0", 4) + u32(1);
        return out + std::string("\0\0\1\0", 4);
    };
    const auto deepest = static_cast<std::uint32_t>(engine::TemplateSchema::kMaxDepth) + 1;
    EXPECT_TRUE(TemplateTree::ReadBinary(chain(deepest)));
    EXPECT_FALSE(TemplateTree::ReadBinary(chain(deepest + 1)));

    const std::string one = std::string("\0\0\1\0", 4);
    const std::string nan = std::string("\0\0\0\0\0\0\xF8\x7F", 8), zero(8, '\0');
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"MoreObjectsClaimed", header(0xFFFFFFFF, 0) + one},
        {"ChildrenClaimedBeyondTheBytes", header(2, 0) + std::string("\0\2\1\0", 4) + u32(0xFFFFFFFF) + one},
        {"UnknownKey", header(1, 0) + std::string("\0\4\1\0", 4)},
        {"LayerOutOfRange", header(1, 0) + std::string("\4\0\1\x20", 4)},
        {"NotANumber", header(1, 0) + std::string("\x10\0\1\0", 4) + nan + zero + zero},
        {"NameNotUtf8", header(1, 0) + std::string("\1\0\1\0", 4) + u32(2) + "\xC0\xAF"},
        {"FieldsNotAnObject", withFields("[]", u32(0))},
        {"FieldsWithTrailingBytes", withFields("{} ", u32(0))},
        {"TextPastTheFields", withFields(R"({"a":"b"})", u32(1) + u32(6) + u32(4))},
        {"MoreTextsThanAnyFieldsHold", withFields("{}", u32(5000))},
        {"Version2", std::string("\0MXT\2", 5) + u32(1) + u32(0) + one},
    };
    for (const auto& c : cases) EXPECT_FALSE(TemplateTree::ReadBinary(c.bytes)) << c.label;
    const std::optional<TemplateTree> good =
        TemplateTree::ReadBinary(withFields(R"({"a":"b"})", u32(1) + u32(6) + u32(1)));
    ASSERT_TRUE(good);
    EXPECT_EQ(mx::test::FieldTextsOf(*good), std::vector<std::string>{"b"});
    EXPECT_EQ(good->FieldsProblem(), "");
}

// Fields are built, and so checked, when a copy is first built: fields that do not build refuse
// the whole template then, with an error line and no copy, and it has no description.
TEST(TemplateTreeBinary, FieldsThatDoNotBuildRefuseTheTemplate) {
    engine::Runtime runtime;
    for (const char* fields : {R"({"a":})", R"({"a":[}})", R"({"a":1}})"}) {
        std::optional<TemplateTree> tree = TemplateTree::ReadBinary(withFields(fields, u32(0)));
        ASSERT_TRUE(tree) << fields;
        const auto tpl = engine::Template::FromTree("Broken", std::move(*tree));
        engine::LogCapture log;
        EXPECT_FALSE(engine::Object::Instantiate(*tpl)) << fields;
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, "Template 'Broken': component X \"fields\" must be a JSON object"));
        EXPECT_FALSE(tpl->description());
    }
}

TEST(TemplateTreeFields, BuiltOnceWhicheverThreadAsksFirst) {
    const char* text =
        R"({"children":[{"components":[{"fields":{"mesh":"a","size":[1,2]},"type":"M"}],"name":"C"}],)"
        R"("components":[{"fields":{"n":{"deep":[true,null,"b"]}},"type":"T"},{"type":"U"}],"name":"R"})";
    TemplateTree::ReadResult read = TemplateTree::Read(text);
    ASSERT_TRUE(read.tree);
    const TemplateTree& tree = *read.tree;
    std::vector<std::string> dumps(8);
    {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < dumps.size(); ++i)
            threads.emplace_back([&, i] { dumps[i] = tree.ToJson().dump(); });
        for (auto& t : threads) t.join();
    }
    for (const std::string& d : dumps) EXPECT_EQ(d, json::parse(text).dump());
    EXPECT_EQ(tree.Fields(tree.components[tree.nodes[0].firstComponent]),
              json::parse(R"({"n":{"deep":[true,null,"b"]}})"));
}

}  // namespace
