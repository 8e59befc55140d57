// A template from a bundle builds working physics: a box body falls onto a mesh collider
// whose triangles come from a mesh asset of the same bundle, and comes to rest on it.
#if defined(MX_HAVE_PHYSICS)
#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using test::Joined;
using test::ScratchFolder;

// The crate is a unit cube starting at height 3 over ground at height 0. Its centre must therefore
// come to rest at half its side, 0.5, after falling 2.5 units.
TEST(TemplatePhysics, BoxFromABundleFallsOntoAMeshColliderFromTheSameBundle) {
    ScratchFolder dir("physics");
    // A flat 20 by 20 square cut along the diagonal from corner 0 to corner 2. Both triangles are
    // wound the same way: for 0,2,1 the cross product of the edges 0-2 and 0-1 points along +y,
    // towards the crate.
    dir.Write("ground.mesh.json", R"({"positions":[-10,0,-10, 10,0,-10, 10,0,10, -10,0,10],
                                      "triangles":[0,2,1, 0,3,2]})");
    dir.Write("Ground.template.json",
              R"({"name":"Ground","components":[{"type":"MeshCollider","fields":{"sharedMesh":"ground"}}]})");
    dir.Write("Crate.template.json", R"({"name":"Crate","position":[0,3,0],"components":[
        {"type":"BoxCollider","fields":{"size":[1,1,1]}},
        {"type":"Rigidbody","fields":{"mass":2}}]})");
    const auto report = dir.Build();
    ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);

    Runtime runtime;
    // The component types must be known before the templates are instantiated below, or the
    // colliders and the body could not be built.
    RegisterPhysicsComponentTypes();
    auto bundle = AssetBundle::LoadFromFile(dir.path("test.bundle").string());
    ASSERT_TRUE(bundle);
    auto groundTpl = bundle->LoadAsset<Template>("Ground");
    auto crateTpl = bundle->LoadAsset<Template>("Crate");
    ASSERT_TRUE(groundTpl && crateTpl);
    bundle->Unload(false);  // what was loaded stays whole

    GameObject* ground = Object::Instantiate(*groundTpl);
    GameObject* crate = Object::Instantiate(*crateTpl);
    ASSERT_TRUE(ground && crate);
    auto* meshCollider = ground->GetComponent<MeshCollider>();
    ASSERT_TRUE(meshCollider);
    // The test never loads the mesh by name, so this covers an asset reached only through the
    // template, used after the bundle was unloaded.
    ASSERT_TRUE(meshCollider->sharedMesh());
    EXPECT_EQ(meshCollider->sharedMesh()->triangleCount(), 2);
    auto* body = crate->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
    ASSERT_TRUE(crate->GetComponent<BoxCollider>());

    runtime.RunFor(0.3f);
    const float midFall = crate->transform()->position().y;
    EXPECT_LT(midFall, 3.0f);  // falling
    // Brings the total to 3.3 seconds, ample for the fall and for any bounce to die down.
    runtime.RunFor(3.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);  // resting on the ground
    // Height alone could match while the crate is passing through 0.5; a speed near zero shows
    // that it has settled.
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace engine
#endif
