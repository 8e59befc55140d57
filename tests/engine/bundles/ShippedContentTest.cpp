// The content the build ships (content/ built by mx_content) opens and holds what the game
// looks up in it.
#if defined(MX_TEST_SHIPPED_DATA_DIR)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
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
