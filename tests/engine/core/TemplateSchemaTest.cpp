// Malformed data templates: each is refused whole, with an error line naming the fault, and no object is
// made, whether it comes in as text, as a parsed tree, or through a Template built around it directly.
#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "engine/core/TemplateSchema.h"

using namespace engine;
using coretest::CoreTest;

namespace {

struct BadTemplate {
    // Also becomes the test's name, so each label must be unique and made only of letters, digits
    // and underscores.
    const char* label;
    const char* text;
    const char* message;  // a fragment of the error line
};

// Joins the engine fixture, which supplies the log, with a parameter, so each row of the table
// runs as a test of its own.
class BadTemplates : public CoreTest, public ::testing::WithParamInterface<BadTemplate> {};

// Counts objects through their transforms, inactive ones included, so a half-built object left
// behind would show up in the total.
std::size_t SceneObjectCount() {
    return Object::FindObjectsOfType<Transform>(/*includeInactive=*/true).size();
}

}  // namespace

TEST_P(BadTemplates, GiveAnErrorLineAndNoObject) {
    const BadTemplate& c = GetParam();
    EXPECT_EQ(Template::FromJsonText("Bad", c.text), nullptr) << c.label;
    EXPECT_TRUE(log->Contains(LogType::Error, c.message)) << c.label;
    // Without this the line from the first attempt would satisfy the check on the second.
    log->Clear();

    const nlohmann::json j = nlohmann::json::parse(c.text);
    // Building a Template directly does not report the fault; the refusal comes from
    // Instantiate(), which must check before it makes anything.
    Template direct("Bad", j);
    const std::size_t before = SceneObjectCount();
    EXPECT_EQ(Object::Instantiate(direct), nullptr) << c.label;
    EXPECT_EQ(SceneObjectCount(), before) << c.label;
    EXPECT_TRUE(log->Contains(LogType::Error, c.message)) << c.label;
}

// Each row holds one fault in an otherwise plain template. In "DeepChildFault" the error gives the
// path to the object: the innermost one has no name, so it appears as "GameObject" under A and B.
// In "ScaleBeyondFloat" the value 1e300 is a valid double but too large for a float. A new row
// needs a fragment that matches its own fault.
INSTANTIATE_TEST_SUITE_P(
    Core, BadTemplates,
    ::testing::Values(
        BadTemplate{"NameNotText", R"({"name": 5})", "\"name\" must be text"},
        BadTemplate{"ChildNameNotText", R"({"name": "A", "children": [{"name": ["x"]}]})", "\"name\" must be text"},
        BadTemplate{"QuaternionHoldsText", R"({"name": "A", "quaternion": [0, 0, "z", 1]})", "\"quaternion\""},
        BadTemplate{"QuaternionTooShort", R"({"name": "A", "quaternion": [0, 0, 1]})", "\"quaternion\""},
        BadTemplate{"PositionHoldsNull", R"({"name": "A", "position": [0, null, 0]})", "\"position\""},
        BadTemplate{"RotationNotArray", R"({"name": "A", "rotation": 90})", "\"rotation\""},
        BadTemplate{"ScaleBeyondFloat", R"({"name": "A", "scale": [1e300, 1, 1]})", "\"scale\""},
        BadTemplate{"ActiveNotBoolean", R"({"name": "A", "active": "yes"})", "\"active\""},
        BadTemplate{"LayerByName", R"({"name": "A", "layer": "Ground"})", "\"layer\""},
        BadTemplate{"LayerOutOfRange", R"({"name": "A", "layer": 40})", "\"layer\""},
        BadTemplate{"LayerFraction", R"({"name": "A", "layer": 1.5})", "\"layer\""},
        BadTemplate{"TagNotText", R"({"name": "A", "tag": {}})", "\"tag\""},
        BadTemplate{"ComponentsNotArray", R"({"name": "A", "components": {"type": "X"}})", "\"components\""},
        BadTemplate{"ComponentWithoutType", R"({"name": "A", "components": [{"fields": {}}]})", "\"type\""},
        BadTemplate{"ComponentTypeNotText", R"({"name": "A", "components": [{"type": 3}]})", "\"type\""},
        BadTemplate{"ComponentNotObject", R"({"name": "A", "components": ["Rigidbody"]})", "component entry"},
        BadTemplate{"EnabledNotBoolean", R"({"name": "A", "components": [{"type": "X", "enabled": 1}]})",
                    "\"enabled\""},
        BadTemplate{"FieldsNotObject", R"({"name": "A", "components": [{"type": "X", "fields": [1]}]})", "\"fields\""},
        BadTemplate{"ChildrenNotArray", R"({"name": "A", "children": {"name": "B"}})", "\"children\""},
        BadTemplate{"ChildNotObject", R"({"name": "A", "children": [3]})", "not a JSON object"},
        BadTemplate{"DeepChildFault", R"({"name": "A", "children": [{"name": "B", "children": [{"tag": 1}]}]})",
                    "object 'A/B/GameObject'"},
        BadTemplate{"NotAnObject", R"([1, 2])", "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CoreTest, TemplateNestedWithoutBoundIsRefused) {
    // The brackets are balanced, so the text is valid JSON and depth is its only fault. With
    // 100000 levels, code that recursed once per level could run out of stack, so the refusal has
    // to come before any such walk.
    std::string fields(100000, '[');
    fields += std::string(100000, ']');
    const std::string deep = R"({"name": "A", "components": [{"type": "X", "fields": {"f": )" + fields + "}}]}";
    EXPECT_EQ(Template::FromJsonText("Deep", deep), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "nested too deeply"));

    std::string chain = R"({"name": "A")";
    // Here the depth comes from child objects and not from field data. The first loop opens
    // kMaxDepth + 2 children below the root, which is past the limit, and the second closes just
    // as many, so the text stays well formed.
    for (int i = 0; i < TemplateSchema::kMaxDepth + 2; ++i) chain += R"(, "children": [{"name": "A")";
    for (int i = 0; i < TemplateSchema::kMaxDepth + 2; ++i) chain += "}]";
    chain += "}";
    EXPECT_EQ(Template::FromJsonText("Chain", chain), nullptr);
}

TEST_F(CoreTest, WellFormedTemplateWithUnknownKeysStillBuilds) {
    // Keys a newer engine reads are left alone; only the known ones are checked.
    auto tpl =
        Template::FromJsonText("Fine", R"({"name": "A", "layer": 3, "future": {"x": 1}, "quaternion": [0, 0, 0, 1],
                   "children": [{"position": [1, 2, 3], "components": [{"type": "NoSuchType", "later": 1}]}]})");
    ASSERT_NE(tpl, nullptr);
    // The child has no name and lists a component type that nothing here registers. Neither stops
    // the build: the child must still be made, as the count below shows.
    GameObject* go = Object::Instantiate(*tpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->layer(), 3);
    EXPECT_EQ(go->transform()->childCount(), 1);
}
