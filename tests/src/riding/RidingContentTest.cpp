// The riding's shipped content: bike 1975's template with its right limbs built from the left ones,
// the test track read from its file (smooth where it is ridden, no wall), and bad track files refused
// with the reason.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "RidingTestSupport.h"
#include "engine/core/Mathf.h"
#include "src/riding/LimbMirror.h"
#include "src/riding/RidingContent.h"
#include "src/riding/TestTrack.h"

using namespace engine;
using namespace mx;
using Json = nlohmann::json;
using ridetest::RidingTest;

namespace {

// Returns the first direct child with that name, or null when there is none. The pointer leads
// into the given node, so it is valid only while that document lives and stays unchanged.
const Json* Child(const Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const Json& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

}  // namespace

// The template covers three cases at once: an arm with a hand below it that must be mirrored as a
// whole, a centred part without a side, and a leg whose right twin is already there.
TEST(LimbMirror, AddsTheRightLimbAfterTheLeftOneMirroredAcrossTheBikesPlane) {
    const Json tpl = Json::parse(R"({"name": "R", "children": [
      {"name": "Torso", "children": [
        {"name": "Arm_L", "position": [0.1, 0.2, 0.18], "components": [
          {"type": "CharacterJoint", "fields": {"connectedBody": "Torso", "anchor": [-0.1, 0, 0]}}],
         "children": [{"name": "Hand_L", "position": [0.2, 0, 0.05], "components": [
          {"type": "CharacterJoint", "fields": {"connectedBody": "Torso/Arm_L"}}]}]},
        {"name": "Head"},
        {"name": "Leg_L", "position": [0, 0, 0.1]},
        {"name": "Leg_R", "position": [0, 0, -0.3]}]}]})");
    const Json out = LimbMirror::MirrorLimbs(tpl);
    const Json& torso = *Child(out, "Torso");
    std::vector<std::string> order;
    for (const Json& c : torso["children"]) order.push_back(c["name"]);
    // The order is checked because the new limb goes in straight after its left twin, ahead of
    // Head, and not at the end of the list.
    EXPECT_EQ(order, (std::vector<std::string>{"Arm_L", "Arm_R", "Head", "Leg_L", "Leg_R"}));
    const Json& arm = *Child(torso, "Arm_R");
    // Only z changes sign, from 0.18 to -0.18, since z runs across the bike; x and y lie in its
    // plane.
    EXPECT_EQ(arm["position"], Json::parse("[0.1, 0.2, -0.18]"));
    // The torso has no side in its name, so the joint's path to it stays as it was.
    EXPECT_EQ(arm["components"][0]["fields"]["connectedBody"], "Torso");
    const Json& hand = *Child(arm, "Hand_R");
    EXPECT_EQ(hand["position"], Json::parse("[0.2, 0, 0.05]"));  // below the limb's root: kept
    // The path held Arm_L, so it has to be renamed with the limb, or the right hand would be
    // jointed to the left arm.
    EXPECT_EQ(hand["components"][0]["fields"]["connectedBody"], "Torso/Arm_R");
    // A mirrored Leg_L would sit at -0.1, so -0.3 shows that the template's own right leg was not
    // overwritten.
    EXPECT_EQ((*Child(torso, "Leg_R"))["position"][2], -0.3);  // a right limb of its own stays
    EXPECT_EQ(Child(out, "Torso")->at("children").size(), 5u);
}

// The content is checked twice, first as JSON and then as a spawned vehicle, so a template that
// parses but builds an incomplete rider fails too.
TEST_F(RidingTest, Bike1975ComesFromTheContentWithBothArmsAndLegs) {
    const RidingContent::Bike bike = RidingContent::FindBike("1975");
    ASSERT_EQ(bike.id, "1975");
    const Json tpl = RidingContent::RiderTemplate(bike);
    ASSERT_TRUE(tpl.is_object());
    EXPECT_TRUE(RidingContent::AbilityPatches(bike).contains("patches"));
    CoreMX* core = Spawn({0.0f, 1.0f, 0.0f});
    ASSERT_NE(core, nullptr);
    // Find takes a path from the vehicle's root, so this also pins the names of the levels above
    // the pelvis.
    Transform* pelvis = core->transform()->Find("Rider/PhysicsHips/Ragdoll/Pelvis");
    ASSERT_NE(pelvis, nullptr);
    for (const char* side : {"_L", "_R"}) {
        const std::string s = side;
        ASSERT_NE(pelvis->Find("Torso/UpperArm" + s + "/LowerArm" + s), nullptr) << s;
        ASSERT_NE(pelvis->Find("Thigh" + s + "/Shin" + s), nullptr) << s;
    }
    // The left thigh is the reference and the right one must have the opposite z, so the check
    // holds when the hip width in the content changes.
    const float left = pelvis->Find("Thigh_L")->localPosition().z;
    EXPECT_NEAR(pelvis->Find("Thigh_R")->localPosition().z, -left, 1e-6f);
    EXPECT_FALSE(log->Contains(LogType::Error, ""));
}

TEST_F(RidingTest, TheTestTrackHasNoWallAndRoundedTransitionsWhereItIsRidden) {
    const std::vector<Vector2> p = TestTrack::Profile();
    ASSERT_GT(p.size(), 10u);
    const float lip = TestTrack::KickerLipX();
    const float face = TestTrack::LandingStartX();
    ASSERT_LT(lip, face);
    // The first and last points are left out because each step compares the segment before a point
    // with the one after it.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        // Using atan2 on both differences also copes with a vertical segment, which comes out as
        // 90 degrees and fails the limit below instead of dividing by zero.
        const float in = std::atan2(p[i].y - p[i - 1].y, p[i].x - p[i - 1].x) * Mathf::Rad2Deg;
        const float out = std::atan2(p[i + 1].y - p[i].y, p[i + 1].x - p[i].x) * Mathf::Rad2Deg;
        EXPECT_LE(std::abs(out), 50.5f) << "steep at x " << p[i].x;
        // A kink that turns the ground up hits the wheels; outside the gap none turns by more than 10
        // degrees (the old kicker's foot turned by 20 at once, the old landing had a vertical face).
        const bool inGap = p[i].x > lip && p[i].x < face + 2.0f;
        // Only upward turns are limited, as out - in is negative where the ground falls away:
        // going from 0 to 20 degrees fails, going from 25 to 0 gives -25 and passes.
        if (!inGap) {
            EXPECT_LE(out - in, 10.0f) << "kink at x " << p[i].x;
        }
    }
    EXPECT_NEAR(TestTrack::HeightAt(lip), 2.2f, 1e-3f);
    // The slope is sampled half a unit before the lip, so that it is the kicker's own and not that
    // of the ground beyond it.
    EXPECT_NEAR(TestTrack::SlopeAt(lip - 0.5f), 25.0f, 0.5f);
    EXPECT_EQ(TestTrack::HeightAt(TestTrack::SlopeEndX() + 1.0f), 0.0f);
}

TEST(TestTrackFile, ABadTrackIsRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The reason is only a part of the expected message, so the wording around it may change. In
    // the third row x stays at 5 between two points, and the foam pit rows have a reversed range
    // and a missing height.
    const Case cases[] = {
        {R"({"halfWidth": 3})", "no \"profile\""},
        {R"({"profile": [[0, 0]]})", "two points or more"},
        {R"({"profile": [[0, 0], [5, 1], [5, 2]]})", "does not rise"},
        {R"({"profile": [[0, 0], [5, "high"]]})", "not two finite numbers"},
        {R"({"profile": [[0, 0], [5, 1]], "halfWidth": -1})", "positive"},
        {R"({"profile": [[0, 0], [5, 1]], "spawn": [1]})", "\"spawn\""},
        {R"({"profile": [[0, 0], [5, 1]], "marks": {"lip": "here"}})", "mark \"lip\""},
        {R"({"profile": [[0, 0], [5, 1]], "respawnPoints": [{"x": 3, "length": 0}]})", "positive \"length\""},
        {R"({"profile": [[0, 0], [5, 1]], "respawnPoints": {"x": 3}})", "must be a list"},
        {R"({"profile": [[0, 0], [5, 1]], "foamPits": [{"from": 3, "to": 2, "height": 1}]})", "foam pit"},
        {R"({"profile": [[0, 0], [5, 1]], "foamPits": [{"from": 1, "to": 2}]})", "foam pit"},
    };
    for (const Case& c : cases) {
        // Each case gets a new track and a new string, so that no state or message from the
        // previous row can satisfy the check.
        TestTrack track;
        std::string why;
        EXPECT_FALSE(track.Read(Json::parse(c.json), &why)) << c.json;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.json << ": " << why;
    }
    TestTrack good;
    // A valid file also shows that a null reason pointer is accepted here, and that the half
    // width, the spawn and the lists may be left out.
    EXPECT_TRUE(good.Read(Json::parse(R"({"profile": [[0, 0], [5, 1]], "marks": {"lip": 4}})"), nullptr));
}
