// Templates from a bundle instantiate through the engine with their components, fields and
// references (within the copy and to other assets of the bundle).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using test::Joined;
using test::ScratchFolder;

// Has no callbacks of its own. The reader registered in SetUp fills its fields, which cover two
// asset pointers, a reference to an object inside the same copy and a plain number.
class MeshHolderForTest : public Component {
public:
    Mesh* mesh = nullptr;
    Sprite* icon = nullptr;
    Ref<GameObject> target;
    float speed = 0.0f;
};

class TemplateInstantiate : public ::testing::Test {
protected:
    // Registers the component reader, writes the source files, builds them into test.bundle and
    // opens it. A failed ASSERT here skips the test body, but gtest still runs TearDown, so
    // TearDown has to cope with a null bundle.
    void SetUp() override {
        ComponentRegistry::Register<MeshHolderForTest>(
            "MeshHolderForTest", [](MeshHolderForTest& c, const nlohmann::json& f, TemplateReadContext& ctx) {
                // The cast leaves a null pointer when the resolved asset is of another kind, so a
                // wrong name in the template shows up as a failed comparison and not as a mistyped
                // pointer.
                c.mesh = dynamic_cast<Mesh*>(ctx.ResolveAsset(f.value("mesh", "")));
                c.icon = dynamic_cast<Sprite*>(ctx.ResolveAsset(f.value("icon", "")));
                // Without a "target" field the Ref stays empty, and ResolveObject is not asked.
                if (f.contains("target")) c.target = ctx.ResolveObject(f["target"]);
                c.speed = f.value("speed", 0.0f);
            });
        dir.Write("road.mesh.json", R"({"positions":[0,0,0, 1,0,0, 0,1,0],"triangles":[0,1,2]})");
        dir.WritePng("flag.png", 2, 2);
        // "Hidden" is a sibling of "Holder", so the target has to be looked up in the copy as a
        // whole and not below the component's own object. The mesh is named bare and the icon with
        // a "Sprite:" prefix, which covers both spellings.
        dir.Write("Prop.template.json", R"({
            "name": "Prop", "layer": 8, "position": [1, 2, 3], "rotation": [0, 0, 90],
            "children": [
              {"name": "Hidden", "active": false, "scale": [2, 2, 2]},
              {"name": "Holder", "components": [{"type": "MeshHolderForTest",
                 "fields": {"mesh": "road", "icon": "Sprite:flag", "target": "Hidden", "speed": 2.5}}]}
            ]})");
        // The build report is asserted free of errors with this template in it, so an unknown
        // component type passes the bundler and is met only later, by the engine.
        dir.Write("Broken.template.json", R"({"name": "Broken", "components": [{"type": "NoSuchComponentType"}]})");
        const auto report = dir.Build();
        ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);
        bundle = AssetBundle::LoadFromFile(dir.path("test.bundle").string());
        ASSERT_TRUE(bundle);
    }
    void TearDown() override {
        // Null when SetUp stopped early or when the test has already reset the bundle itself.
        if (bundle) bundle->Unload(false);
        // The registration is not tied to the fixture object, so it is taken back here and the
        // next test's SetUp starts from a registry without it.
        ComponentRegistry::Unregister("MeshHolderForTest");
    }

    // Members are destroyed in reverse order: the bundle pointer goes first, then the runtime, and
    // the folder last, so the files outlast whatever was opened from them.
    ScratchFolder dir{"templates"};
    Runtime runtime;
    std::shared_ptr<AssetBundle> bundle;
};

// Checks one copy field by field against the Prop text in SetUp, then makes a second copy to show
// that internal references are resolved anew for each.
TEST_F(TemplateInstantiate, HierarchyComponentsAndReferences) {
    auto tpl = bundle->LoadAsset<Template>("Prop");
    ASSERT_TRUE(tpl);
    GameObject* root = Object::Instantiate(*tpl);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Prop(Clone)");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    // Find has to return inactive children too, since "Hidden" is switched off in the template.
    Transform* hidden = root->transform()->Find("Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    Transform* holderT = root->transform()->Find("Holder");
    ASSERT_TRUE(holderT);
    auto* holder = holderT->gameObject()->GetComponent<MeshHolderForTest>();
    ASSERT_TRUE(holder);
    // Compares addresses, not contents: the component must hold the very asset that the bundle
    // hands out for that name, not a second one decoded for the template.
    EXPECT_EQ(holder->mesh, bundle->LoadAsset<Mesh>("road").get());
    EXPECT_EQ(holder->icon, bundle->LoadAsset<Sprite>("flag").get());
    EXPECT_EQ(holder->target.Get(), hidden->gameObject());
    EXPECT_FLOAT_EQ(holder->speed, 2.5f);

    // Two copies are independent objects.
    GameObject* second = Object::Instantiate(*tpl);
    ASSERT_TRUE(second);
    EXPECT_NE(second, root);
    // The target must be the second copy's own "Hidden". A reference resolved once and shared
    // between copies would still point into the first.
    EXPECT_EQ(second->transform()->Find("Holder")->gameObject()->GetComponent<MeshHolderForTest>()->target.Get(),
              second->transform()->Find("Hidden")->gameObject());
}

TEST_F(TemplateInstantiate, StillWholeAfterTheBundleCloses) {
    auto tpl = bundle->LoadAsset<Template>("Prop");
    ASSERT_TRUE(tpl);
    // Loaded while the bundle is open, because its address is what the component's mesh is
    // compared with after the close.
    auto mesh = bundle->LoadAsset<Mesh>("road");
    bundle->Unload(false);
    bundle.reset();  // the fields are first built below, from the text the template kept
    GameObject* root = Object::Instantiate(*tpl);
    ASSERT_TRUE(root);
    auto* holder = root->transform()->Find("Holder")->gameObject()->GetComponent<MeshHolderForTest>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->mesh, mesh.get());
    EXPECT_FLOAT_EQ(holder->speed, 2.5f);
    EXPECT_EQ(holder->target.Get(), root->transform()->Find("Hidden")->gameObject());
}

// Loading succeeds and so does instantiating. The object is built without the unknown component,
// and the error line names the type.
TEST_F(TemplateInstantiate, UnknownComponentTypeIsLoggedNotFatal) {
    // Created before the load, so the error is caught whether it is written while loading or while
    // instantiating.
    LogCapture log;
    auto tpl = bundle->LoadAsset<Template>("Broken");
    ASSERT_TRUE(tpl);
    GameObject* root = Object::Instantiate(*tpl);
    EXPECT_TRUE(root);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchComponentType"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A downloaded bundle may hold a template no bundler of ours checked: each malformed one is an error
// line and no template, and the rest of the bundle loads.
TEST(TemplateFromBundle, MalformedTemplatesAreRefusedOneByOne) {
    Runtime runtime;
    LogCapture log;
    BundleWriter w;
    // The texts go straight into the writer, not through the folder build the fixture uses, so the
    // malformed ones reach the loader as they stand.
    w.Add("NameNumber", AssetType::Template, std::string_view(R"({"name": 7})"));
    // Four entries, as a quaternion needs, but the third is a string. The count is right and only
    // the element type is wrong.
    w.Add("QuaternionText", AssetType::Template, std::string_view(R"({"name": "Q", "quaternion": [0, 0, "z", 1]})"));
    w.Add("Good", AssetType::Template, std::string_view(R"({"name": "Good", "children": [{"name": "Child"}]})"));
    auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "downloaded");
    ASSERT_TRUE(bundle);
    // The refusal comes from LoadAsset itself, so no half-read template ever gets as far as
    // Instantiate.
    EXPECT_FALSE(bundle->LoadAsset<Template>("NameNumber"));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"name\" must be text"));
    EXPECT_FALSE(bundle->LoadAsset<Template>("QuaternionText"));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"quaternion\""));
    auto good = bundle->LoadAsset<Template>("Good");
    ASSERT_TRUE(good);
    GameObject* copy = Object::Instantiate(*good);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->childCount(), 1);
    bundle->Unload(true);
}

}  // namespace
}  // namespace engine
