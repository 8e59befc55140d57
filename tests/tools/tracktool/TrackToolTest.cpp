// The track tool: a profile of segments read into surface points and marks, layouts it refuses with a
// reason, and the files it writes for a track (collider, road chunks with their data, track texts).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/tracktool/src/TrackBundleSource.h"
#include "tools/tracktool/src/TrackProfile.h"

namespace tools::tracktool {
namespace {

using json = nlohmann::json;

// The expected numbers in the tests below come from this layout, so changing a length moves them.
// From x = -10 the first flat reaches the gate at 0, the next flat ends at 20, and the kicker's
// length of 8 puts its lip at 28. Its back face ends at 30, the short flat at 31, and the
// landing's face of 4 and deck of 1 end at 36.
const json kTrack = json::parse(R"({
  "name": "Track_Test", "halfWidth": 2, "startX": -10,
  "segments": [
    {"type": "flat", "length": 10}, {"type": "gate"}, {"type": "flat", "length": 20},
    {"type": "kicker", "length": 8, "height": 2, "back": 2}, {"type": "flat", "length": 1},
    {"type": "landing", "face": 4, "height": 2.5, "deck": 1, "down": 15},
    {"type": "whoops", "count": 3, "length": 2, "height": 0.3},
    {"type": "table", "up": 6, "height": 1.5, "top": 3, "down": 10},
    {"type": "rhythm", "count": 2, "length": 8, "height": 1},
    {"type": "slope", "length": 10, "rise": 2}, {"type": "finish"}, {"type": "flat", "length": 10}],
  "props": [{"name": "Flag", "at": 5}]
})");

TEST(TrackProfile, SegmentsBecomeAContinuousSurfaceWithMarks) {
    TrackProfile p;
    std::string why;
    ASSERT_TRUE(p.Read(kTrack, &why)) << why;
    EXPECT_FLOAT_EQ(p.StartX(), -10.0f);
    EXPECT_FLOAT_EQ(p.GateX(), 0.0f);
    EXPECT_NEAR(p.Marks().at("kicker1Lip"), 28.0f, 1e-4f);
    EXPECT_NEAR(p.HeightAt(28.0f), 2.0f, 1e-4f);
    EXPECT_NEAR(p.HeightAt(30.0f), 0.0f, 1e-4f);  // the back face is down
    // This mark sits at the far end of the deck, not where it begins: 31 + 4 + 1 = 36. The height
    // is therefore sampled at 35.5, inside the flat top.
    EXPECT_NEAR(p.Marks().at("landing1Deck"), 36.0f, 1e-4f);
    EXPECT_NEAR(p.HeightAt(35.5f), 2.5f, 1e-4f);
    EXPECT_NEAR(p.HeightAt(p.Marks().at("landing1End")), 0.0f, 1e-4f);
    EXPECT_NEAR(p.HeightAt(p.FinishX()), 2.0f, 1e-4f);
    // The length counts from startX, not from the gate. The 10 units before the gate and the flat
    // of 10 after the finish make up the 20 added to FinishX.
    EXPECT_NEAR(p.Length(), p.FinishX() + 20.0f, 1e-3f);
    // x rises, and apart from the kicker's back face no step between samples climbs or drops more
    // than a wheel rolls over.
    for (std::size_t i = 1; i < p.Points().size(); ++i) {
        const ProfilePoint& a = p.Points()[i - 1];
        const ProfilePoint& b = p.Points()[i];
        ASSERT_GT(b.x, a.x);
        // The back face drops 2 units over 2, too steep for the limit below. A step is skipped
        // when both its ends lie within 28 to 30, so the steps leading up to the lip and away from
        // the foot are still checked.
        if (a.x >= 28.0f && b.x <= 30.0f) continue;
        EXPECT_LT(std::abs(b.y - a.y), 0.35f) << "at x " << a.x;
    }
}

// Several of these layouts break more than one rule, so the expected text also fixes which check
// reports first. Two gates without a finish must be reported as a second gate, and a bad length as
// such although that layout has no gate either.
TEST(TrackProfile, UnusableLayoutsAreRefusedWithTheReason) {
    const std::map<std::string, std::string> cases = {
        {R"({"segments": []})", "no \"segments\" list"},
        {R"({"segments": [{"type": "gate"}, {"type": "loop"}]})", "unknown type \"loop\""},
        {R"({"segments": [{"type": "flat", "length": -2}]})", "positive \"length\""},
        {R"({"segments": [{"type": "kicker", "length": 5}]})", "positive \"height\""},
        {R"({"segments": [{"type": "finish"}, {"type": "gate"}]})", "the finish comes before the gate"},
        {R"({"segments": [{"type": "gate"}, {"type": "flat", "length": 5}]})", "no \"finish\""},
        {R"({"segments": [{"type": "gate"}, {"type": "gate"}]})", "a second gate"},
    };
    for (const auto& [text, reason] : cases) {
        TrackProfile p;
        std::string why;
        EXPECT_FALSE(p.Read(json::parse(text), &why)) << text;
        EXPECT_NE(why.find(reason), std::string::npos) << text << ": " << why;
        // Segments read before the faulty one must not stay behind as a partial surface.
        EXPECT_TRUE(p.Points().empty());
    }
}

TEST(TrackBundleSource, ATrackBecomesItsColliderRoadAndTexts) {
    std::vector<GeneratedFile> files;
    std::vector<std::string> errors;
    // A braced pair whose first element is a string becomes a JSON object member, so the argument
    // is an object with the single key "track".
    ASSERT_TRUE(GenerateBundleSource({{"track", kTrack}}, files, errors)) << errors.front();
    std::map<std::string, json> byName;
    for (const GeneratedFile& f : files) byName[f.name] = json::parse(f.text);
    TrackProfile p;
    // The same layout is read directly to get the expected point count and length, so the written
    // files are compared with the profile and not with fixed totals.
    p.Read(kTrack, nullptr);

    const json& ground = byName.at("Track_Test_ground.mesh.json");
    // Each surface point becomes two vertices, one for each edge of the lane, with three
    // coordinates each.
    EXPECT_EQ(ground["positions"].size(), p.Points().size() * 2 * 3);
    // Each gap between neighbouring points is a quad of two triangles, hence six indices; n points
    // have n - 1 gaps.
    EXPECT_EQ(ground["triangles"].size(), (p.Points().size() - 1) * 6);
    EXPECT_EQ(ground["positions"][2], -2.0);  // the first row at z = -halfWidth

    // Every road chunk has a data mesh of the same vertex count, listed in chunk order.
    const json& tpl = byName.at("Track_Test.template.json");
    const json* road = nullptr;
    for (const json& c : tpl["children"])
        if (c["name"] == "Road") road = &c;
    ASSERT_NE(road, nullptr);
    // The component is picked by position, so the template must keep this one second in the list.
    // Its entries are mesh names without the ".mesh.json" ending, which is added back for the
    // lookup below.
    const json& data = (*road)["components"][1]["fields"]["readyAdditionalData"];
    ASSERT_EQ(data.size(), (*road)["children"].size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const json& chunk = byName.at("Track_Test_road" + std::to_string(i) + ".mesh.json");
        const json& extra = byName.at(data[i].get<std::string>() + ".mesh.json");
        EXPECT_EQ(chunk["positions"].size(), extra["positions"].size());
        // Colours take four numbers per vertex and positions three, so both quotients are vertex
        // counts.
        EXPECT_EQ(extra["colors"].size() / 4, extra["positions"].size() / 3);
    }

    const json& items = byName.at("track_items.json");
    EXPECT_EQ(items["Track"]["Name"], "Track_Test");
    EXPECT_NEAR(items["Track"]["Length"].get<float>(), p.Length(), 1e-3f);
    ASSERT_EQ(items["Props"].size(), 1u);
    EXPECT_EQ(items["Props"][0]["Name"], "Flag");
    EXPECT_EQ(items["Props"][0]["Position"]["Z"], 3.5);  // beside the lane by default
    // The key has to be present with a null value: items is const, and operator[] on a const
    // object may not be used with a missing key.
    EXPECT_TRUE(items["BackOverride"].is_null());
}

// All six calls append to the same error list, and each must add exactly one entry. The checks at
// the end rely on that, since they match messages to calls by index.
TEST(TrackBundleSource, ABrokenPartNamesItself) {
    std::vector<GeneratedFile> files;
    std::vector<std::string> errors;
    EXPECT_FALSE(GenerateBundleSource(json::parse(R"({"background": {"name": "B", "length": 0}})"), files, errors));
    EXPECT_FALSE(GenerateBundleSource(json::parse(R"({"props": [{"name": "P", "group": {"type": "ShowAll"}}]})"), files,
                                      errors));
    EXPECT_FALSE(GenerateBundleSource(
        json::parse(R"({"props": [{"name": "P", "box": [1, 1, 1], "banners": 2, "sponsorGroups": [0, 6]}]})"), files,
        errors));
    EXPECT_FALSE(GenerateBundleSource(
        json::parse(R"({"props": [{"name": "P", "box": [1, 1, 1], "inLevelAd": {"type": "Poster"}}]})"), files,
        errors));
    EXPECT_FALSE(GenerateBundleSource(json::parse(R"({"props": [{"name": "P", "box": [1, 1, 1], "adsSurface": 3}]})"),
                                      files, errors));
    EXPECT_FALSE(GenerateBundleSource(json::parse("{}"), files, errors));
    // This stops the test on a wrong count, so the indexing below stays within the list.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("background"), std::string::npos);
    EXPECT_NE(errors[1].find("ShowFirstProps"), std::string::npos);
    EXPECT_NE(errors[2].find("sponsorGroups"), std::string::npos);
    EXPECT_NE(errors[3].find("inLevelAd"), std::string::npos);
    EXPECT_NE(errors[4].find("adsSurface"), std::string::npos);
    EXPECT_NE(errors[5].find("no track"), std::string::npos);
}

}  // namespace
}  // namespace tools::tracktool
