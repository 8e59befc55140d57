// The content the build ships (content/ built by mx_content) opens and holds what the game
// looks up in it.
#if defined(MX_TEST_SHIPPED_DATA_DIR)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateTree.h"
#include "engine/core/detail/TemplateTextReader.h"
#include "engine/core/Transform.h"
#include "tests/engine/bundles/BundleTestSupport.h"
#include "tests/support/SameTemplateTree.h"
#if defined(MX_HAVE_PHYSICS)
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponentTypes.h"
#endif

namespace engine {
namespace {

const std::string kShipped = MX_TEST_SHIPPED_DATA_DIR;

TEST(ShippedContent, ATrackBundleOpensAndItsTrackBuilds) {
    Runtime runtime;
#if defined(MX_HAVE_PHYSICS)
    RegisterPhysicsComponentTypes();
#endif
    auto bundle = AssetBundle::LoadFromFile(kShipped + "/assetbundles/android/levels/mx_d1_l1");
    ASSERT_TRUE(bundle);
    auto items = bundle->LoadAsset<TextAsset>("track_items");
    ASSERT_TRUE(items);
    const auto trackItems = nlohmann::json::parse(items->text());
    const std::string trackName = trackItems["Track"]["Name"];
    auto track = bundle->LoadAsset<Template>(trackName);
    ASSERT_TRUE(track) << trackName;
    GameObject* built = Object::Instantiate(*track);
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->transform()->Find("EndTrack"));
#if defined(MX_HAVE_PHYSICS)
    Transform* ground = built->transform()->Find("Ground");
    ASSERT_TRUE(ground);
    auto* collider = ground->gameObject()->GetComponent<MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->sharedMesh());
#endif
    EXPECT_FALSE(trackItems["Props"].empty());  // their templates are in the props bundle
    EXPECT_TRUE(bundle->LoadAsset<Mesh>(trackName + "_ground"));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("bundle_items"));
    bundle->Unload(true);
}

// The bundler writes templates so that each is read straight into its tree; one the direct reader
// handed to the parse-and-check path would load several times slower.
// Every template ships as its tree, which loads without parsing JSON: the bundler made it from a
// text the direct reader takes, and the tree's description read again as text gives the same tree.
TEST(ShippedContent, EveryTemplateShipsAsItsTree) {
    std::vector<std::filesystem::path> bundles{kShipped + "/Resources/resources.bundle"};
    for (const auto& f : std::filesystem::recursive_directory_iterator(kShipped + "/assetbundles"))
        if (f.is_regular_file()) bundles.push_back(f.path());
    std::size_t templates = 0;
    for (const auto& path : bundles) {
        auto file = BundleFile::OpenPath(path.string(), nullptr);
        if (!file) continue;  // not a bundle (a manifest beside them)
        for (const BundleIndexEntry& e : file->entries()) {
            if (e.type != AssetType::Template) continue;
            SCOPED_TRACE(path.string() + ": " + std::string(e.name));
            const std::string payload = test::RawPayload(*file, e);
            ASSERT_TRUE(TemplateTree::IsBinary(payload));
            const std::optional<TemplateTree> tree = TemplateTree::ReadBinary(payload);
            ASSERT_TRUE(tree);
            EXPECT_EQ(tree->ToBinary(), payload);
            TemplateTree fromText;
            EXPECT_TRUE(detail::ReadTemplateText(tree->ToJson().dump(), fromText));
            EXPECT_TRUE(mx::test::SameTemplateTree(fromText, *tree));
            ++templates;
        }
    }
    EXPECT_GT(templates, 20u);
}

TEST(ShippedContent, BuiltInResourcesHoldTheDefaultBrandSprite) {
    Runtime runtime;
    Resources::set_rootFolder(kShipped + "/Resources");
    auto sprites = Resources::LoadAll<Sprite>("Brands/BrandPreviewQuor_white");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->name(), "BrandPreviewQuor_white");
    EXPECT_TRUE(Resources::Load<Sprite>("divisions/division_1"));
    Resources::set_rootFolder("");
}

}  // namespace
}  // namespace engine
#endif
