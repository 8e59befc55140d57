// Data templates build animation components with their bone references resolved in the copy.
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/animation/LimbIK.h"
#include "engine/core/Core.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Registers the component types, parses a leg template from JSON and instantiates it twice, so
// each LimbIK has to turn its bone paths into transforms of its own copy. The assertions then
// compare the resolved foot with a path lookup on the same copy and with the foot of the other
// copy.
TEST(AnimationComponentTypes, LimbIKBonesResolveInsideTheCopy) {
    Runtime rt;
    RegisterAnimationComponentTypes();
    auto tpl = Template::FromJsonText("Leg", R"({
      "name": "Leg",
      "components": [{"type": "LimbIK", "fields": {"bone1": "Thigh", "bone2": "Thigh/Knee", "bone3": "Thigh/Knee/Foot",
                                                   "rotationWeight": 0.25}}],
      "children": [{"name": "Thigh", "children": [{"name": "Knee", "position": [1, 0, 0],
                     "children": [{"name": "Foot", "position": [1, 0, 0]}]}]}]
    })");
    ASSERT_TRUE(tpl);
    GameObject* a = Object::Instantiate(*tpl);
    GameObject* b = Object::Instantiate(*tpl);
    auto* la = a->GetComponent<LimbIK>();
    auto* lb = b->GetComponent<LimbIK>();
    ASSERT_TRUE(la && lb);
    ASSERT_TRUE(la->solver.IsValid());
    EXPECT_EQ(la->solver.bone3.Get(), a->transform()->Find("Thigh/Knee/Foot"));
    // Shows that the two copies do not share a target, which would let one leg move the other's
    // foot.
    EXPECT_NE(la->solver.bone3.Get(), lb->solver.bone3.Get());
    EXPECT_FLOAT_EQ(la->solver.IKRotationWeight, 0.25f);
}

}  // namespace
}  // namespace engine
