// Every asset kind goes through the content tool and comes back out of the reader intact;
// the tool refuses broken sources without writing anything.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateTree.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using test::Joined;
using test::ScratchFolder;

// These tests write asset sources into a scratch folder, run the content tool over it and read the
// resulting bundle back through AssetBundle, comparing what comes out with what was written. The
// fixture's sources are shared by the round-trip tests, and a test may overwrite or add files
// before it builds. A build reports its problems in a list instead of stopping the test, so the
// list is checked before the bundle is opened. The plain Bundler tests further down start from a
// folder of their own and look at the reported errors and warnings.
class BundlerRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("track_items.json", R"({"Track":{"Name":"Track_A","Length":90}})");
        dir.Write("notes/readme.txt", "plain text\nsecond line");
        dir.WritePng("Atlas.png", 4, 2);
        // The settings belong to Atlas.png through the shared base name. The two 2x2 rects split
        // the 4x2 image into halves; Left gives a pivot and Right a border, so both optional keys
        // pass through the tool.
        dir.Write("Atlas.sprites.json", R"({"wrapMode":"clamp","filterMode":"point","pixelsPerUnit":50,
            "sprites":[{"name":"Left","rect":[0,0,2,2],"pivot":[0,0]},
                       {"name":"Right","rect":[2,0,2,2],"border":[1,0,0,1]}]})");
        dir.WritePng("Brands/Logo.png", 2, 2);
        // Arrays are flat and sized by the vertex count: three vertices take 9 position numbers,
        // 12 colour numbers, 6 uv numbers and, at 4 components each, 12 stream values.
        dir.Write("road.mesh.json", R"({
            "positions":[0,0,0, 1,0,0, 1,1,0],
            "normals":[0,0,-1, 0,0,-1, 0,0,-1],
            "colors":[1,0,0,1, 0,1,0,1, 0,0,1,0.5],
            "uv":[0,0, 1,0, 1,1],
            "triangles":[0,2,1],
            "streams":[{"channel":2,"components":4,"values":[1,2,3,4, 5,6,7,8, 9,10,11,12]}]})");
        // Each v line carries a position and then a colour. Face corners are 1-based and written
        // vertex//normal with no texture coordinate between, and the single face has four corners,
        // so it has to be split into triangles.
        dir.Write("quad.obj",
                  "# a quad\nv 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 1 1 0 0 0 1\nv 0 1 0 1 1 1\n"
                  "vn 0 0 1\nf 1//1 2//1 3//1 4//1\n");
        // The mesh is named by a plain string, so road.mesh.json must stay among the sources for
        // the reference to resolve.
        dir.Write("Ramp.template.json", R"({"name":"Ramp","layer":8,"children":[
            {"name":"Surface","components":[{"type":"MeshHolderForTest","fields":{"mesh":"road"}}]}]})");
    }

    // Declared before the runtime and so destroyed after it: the files stay on disk until the
    // runtime is gone.
    ScratchFolder dir{"roundtrip"};
    Runtime runtime;
};

TEST_F(BundlerRoundTrip, EveryAssetKindSurvives) {
    const auto report = dir.Build();
    ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);
    EXPECT_TRUE(report.warnings.empty()) << Joined(report.warnings);
    auto bundle = AssetBundle::LoadFromFile(dir.path("test.bundle").string());
    ASSERT_TRUE(bundle);

    // Asset names are source paths without their extension, and name() keeps just the last part,
    // as notes/readme shows. The text is compared byte for byte, so reformatted JSON would fail
    // here.
    auto items = bundle->LoadAsset<TextAsset>("track_items");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->text(), R"({"Track":{"Name":"Track_A","Length":90}})");
    EXPECT_EQ(items->name(), "track_items");
    auto readme = bundle->LoadAsset<TextAsset>("notes/readme");
    ASSERT_TRUE(readme);
    EXPECT_EQ(readme->text(), "plain text\nsecond line");
    EXPECT_EQ(readme->name(), "readme");

    // Texture: bottom row first, so texture row 0 is the image's last row (y = 1).
    auto atlas = bundle->LoadAsset<Texture2D>("Atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width(), 4);
    EXPECT_EQ(atlas->height(), 2);
    EXPECT_EQ(atlas->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(atlas->filterMode(), FilterMode::Point);
    const auto px = atlas->GetPixels32();
    EXPECT_EQ(px[0], Color32(0, 1, 10, 255));
    EXPECT_EQ(px[3], Color32(3, 1, 10, 255));
    // With a width of 4, index 4 starts texture row 1, which is image row 0, so the green value
    // falls from 1 to 0.
    EXPECT_EQ(px[4], Color32(0, 0, 10, 255));

    // The lookup name differs in case from Atlas.png on purpose, as do ROAD and ramp below.
    // Sprites come back in the order of the settings file.
    auto sprites = bundle->LoadAssetWithSubAssets<Sprite>("atlas");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->name(), "Left");
    EXPECT_EQ(sprites[0]->rect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(sprites[0]->normalizedPivot(), Vector2(0, 0));
    EXPECT_EQ(sprites[1]->rect(), Rect(2, 0, 2, 2));
    EXPECT_EQ(sprites[1]->border(), Vector4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(sprites[1]->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprites[0]->texture(), atlas.get());  // sub-assets share their loaded texture

    // A PNG without settings gets one sprite of its own name over the whole image.
    auto logo = bundle->LoadAsset<Sprite>("Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->rect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(logo->texture()->name(), "Logo");

    auto road = bundle->LoadAsset<Mesh>("ROAD");
    ASSERT_TRUE(road);
    ASSERT_EQ(road->vertexCount(), 3);
    EXPECT_EQ(road->vertices()[1], Vector3(1, 0, 0));
    EXPECT_EQ(road->normals()[2], Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(road->colors()[2].a, 0.5f);
    EXPECT_EQ(road->uv()[2], Vector2(1, 1));
    EXPECT_EQ(road->triangles(), (std::vector<int>{0, 2, 1}));
    // Channel 2 has 4 components, so vertex 1 takes values 4 to 7 of the flat array: 5, 6, 7, 8.
    EXPECT_EQ(road->GetUVs4(2)[1], Vector4(5, 6, 7, 8));
    // The largest value on each axis: x from vertices 1 and 2, y from vertex 2, and z is 0
    // throughout.
    EXPECT_EQ(road->bounds().max(), Vector3(1, 1, 0));

    auto quad = bundle->LoadAsset<Mesh>("quad");
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->vertexCount(), 4);
    // The quad is split as a fan around its first corner and shifted to 0-based: corners 1 2 3 4
    // become 0,1,2 and 0,2,3.
    EXPECT_EQ(quad->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_FLOAT_EQ(quad->colors()[1].g, 1.0f);

    auto ramp = bundle->LoadAsset<Template>("ramp");
    ASSERT_TRUE(ramp);
    EXPECT_TRUE(ramp->isData());
    // Its field names the mesh, which the template loaded and holds.
    ASSERT_TRUE(ramp->assetResolver);
    // Compares pointers, so the resolver must hand out the very mesh loaded above, not an equal
    // copy.
    EXPECT_EQ(ramp->assetResolver("road"), road.get());
}

// A small bundle is stored as it is, a large one packed with LZ4, unless a codec is asked for;
// every way loads the same assets. Templates are written as their trees, or as compact JSON of the
// same document in the zlib layout of older builds.
TEST_F(BundlerRoundTrip, CodecFollowsTheSizeUnlessAskedAndTemplatesAreCompact) {
    using tools::bundler::BundleCodec;
    const std::string ramp = R"({
        "name": "Ramp",
        "layer": 8,
        "children": [{"name": "Surface", "position": [0.1, -2.5e-3, 1e21],
                      "components": [{"type": "MeshHolderForTest", "fields": {"mesh": "road", "tag": "caf\u00e9"}}]}]
    })";
    dir.Write("Ramp.template.json", ramp);
    // This one text is already as long as the limit, and the other assets come on top of it.
    const std::string big(static_cast<std::size_t>(tools::bundler::kStoredBundleLimit), 'b');
    // Each row gives the codec asked for, whether big.bytes is present, and the payload codec and
    // format version expected. Rows three and four ask for the opposite of what the size alone
    // would choose, which shows that the request wins.
    const struct {
        BundleCodec asked;
        bool large;
        PayloadCodec written;
        std::uint32_t version;
    } cases[] = {{BundleCodec::Auto, false, PayloadCodec::Stored, 6},
                 {BundleCodec::Auto, true, PayloadCodec::Lz4, 6},
                 {BundleCodec::Stored, true, PayloadCodec::Stored, 6},
                 {BundleCodec::Lz4, false, PayloadCodec::Lz4, 6},
                 {BundleCodec::Zlib, false, PayloadCodec::Zlib, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PayloadCodecName(c.written)) + (c.large ? " large" : " small"));
        // The source folder is kept between rounds, so a small case has to delete the file a large
        // one left. Removing a file that is not there is no error.
        if (c.large)
            dir.Write("big.bytes", big);
        else
            std::filesystem::remove(dir.src() / "big.bytes");
        tools::bundler::BundleBuildOptions options;
        options.codec = c.asked;
        const auto report = dir.Build("codec.bundle", options);
        ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);
        auto bundle = AssetBundle::LoadFromFile(dir.path("codec.bundle").string());
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->file()->formatVersion(), c.version);
        for (const auto& e : bundle->file()->entries()) EXPECT_EQ(e.codec, c.written) << e.name;

        auto tpl = bundle->LoadAsset<Template>("ramp");
        ASSERT_TRUE(tpl);
        ASSERT_TRUE(tpl->description());
        // Compares parsed documents, so whitespace and key order do not count but each value does.
        EXPECT_EQ(*tpl->description(), nlohmann::json::parse(ramp));
        const BundleIndexEntry* entry = bundle->file()->FindByName("Ramp")[0];
        // Reads the payload without going through the template loader, so the check below sees the
        // form that was written. If reading fails, the marker text comes back and matches neither
        // branch.
        const std::string payload = test::RawPayload(*bundle->file(), *entry);
        // dump() writes no spaces and sorts the keys, so the expected payload differs from the
        // source text though it means the same.
        if (c.written == PayloadCodec::Zlib)
            EXPECT_EQ(payload, nlohmann::json::parse(ramp).dump());
        else
            EXPECT_TRUE(TemplateTree::IsBinary(payload));
        auto road = bundle->LoadAsset<Mesh>("road");
        ASSERT_TRUE(road);
        EXPECT_EQ(road->GetUVs4(2)[2], Vector4(9, 10, 11, 12));
        EXPECT_EQ(bundle->LoadAsset<Sprite>("Right")->border(), Vector4(1, 0, 0, 1));
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing both huge texts.
        if (c.large) {
            EXPECT_TRUE(bundle->LoadAsset<TextAsset>("big")->text() == big);
        }
        // The next round writes to the same path and loads it again, so this round's bundle is let
        // go first.
        bundle->Unload(true);
    }
}

TEST_F(BundlerRoundTrip, BundleItemsListEveryAssetWithParents) {
    ASSERT_TRUE(dir.Build("levels_a").errors.empty());
    auto bundle = AssetBundle::LoadFromFile(dir.path("levels_a").string());
    ASSERT_TRUE(bundle);
    // No source has this name; the build adds the listing itself, and its Name is the output
    // file's name.
    auto items = bundle->LoadAsset<TextAsset>("bundle_items");
    ASSERT_TRUE(items);
    const auto j = nlohmann::json::parse(items->text());
    EXPECT_EQ(j["Name"], "levels_a");
    const auto& list = j["BundleItems"];
    ASSERT_EQ(list.size(), bundle->file()->entries().size() - 1);  // all but itself
    // The start values keep failures apart: -1 means the item was not listed, -2 that Left has no
    // Parent. The check that atlas is at least 0 stops two missing items from passing as equal.
    int left = -1, atlas = -1;
    for (const auto& item : list) {
        if (item["Name"] == "Left") left = static_cast<int>(item.contains("Parent") ? item["Parent"].get<int>() : -2);
        if (item["Name"] == "Atlas") {
            atlas = item["Id"].get<int>();
            EXPECT_FALSE(item.contains("Parent"));  // top-level assets carry no Parent
        }
    }
    EXPECT_GE(atlas, 0);
    EXPECT_EQ(left, atlas);
}

// Both outputs are called x and differ only in folder, because the file name is stored in
// bundle_items and two different names would give different bytes.
TEST_F(BundlerRoundTrip, SameSourceGivesSameBytes) {
    ASSERT_TRUE(dir.Build("one/x").errors.empty());
    ASSERT_TRUE(dir.Build("two/x").errors.empty());
    auto read = [&](const char* n) {
        std::ifstream in(dir.path(n), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_TRUE(read("one/x") == read("two/x"));
}

// As mx_bundler builds: a missing output folder is an error, and no folder is made.
TEST_F(BundlerRoundTrip, MissingOutputFolderIsAnErrorAndIsNotMade) {
    tools::bundler::BundleBuildOptions options;
    options.makeOutputFolder = false;
    const auto report = dir.Build("nowhere/x", options);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("does not exist"), std::string::npos) << report.errors[0];
    EXPECT_FALSE(std::filesystem::exists(dir.path("nowhere")));
}

// One broken file and a fragment that must occur somewhere in the joined errors; what labels the
// case when it fails.
struct BadSource {
    const char* what;
    const char* file;
    const char* content;
    const char* expected;
};

TEST(Bundler, BrokenSourcesAreReportedAndNothingIsWritten) {
    const BadSource cases[] = {
        {"template not JSON", "a.template.json", "{ nope", "not valid JSON"},
        {"template without name", "a.template.json", R"({"layer":1})", "needs a \"name\""},
        {"template bad layer", "a.template.json", R"({"name":"a","layer":40})", "layer"},
        {"template layer by name", "a.template.json", R"({"name":"a","layer":"Ground"})", "layer number"},
        {"template bad position", "a.template.json", R"({"name":"a","position":[1,2]})", "position"},
        {"template component without type", "a.template.json", R"({"name":"a","components":[{"fields":{}}]})",
         "\"type\""},
        {"template names a missing asset", "a.template.json",
         R"({"name":"a","components":[{"type":"X","fields":{"m":{"asset":"nowhere"}}}]})", "does not hold"},
        {"template names a missing typed asset", "a.template.json",
         R"({"name":"a","components":[{"type":"X","fields":{"icon":"Sprite:nowhere"}}]})", "Sprite 'nowhere'"},
        {"mesh index past the vertices", "m.mesh.json", R"({"positions":[0,0,0],"triangles":[0,0,1]})",
         "outside the vertices"},
        {"mesh odd index count", "m.mesh.json", R"({"positions":[0,0,0, 1,0,0],"triangles":[0,1]})", "multiple of 3"},
        {"mesh normals count", "m.mesh.json", R"({"positions":[0,0,0],"normals":[0,1,0, 0,1,0]})", "normals"},
        {"mesh stream channel", "m.mesh.json",
         R"({"positions":[0,0,0],"streams":[{"channel":9,"components":2,"values":[1,2]}]})", "channel"},
        {"obj face out of range", "m.obj", "v 0 0 0\nf 1 2 3\n", "out of range"},
        {"png not a png", "p.png", "not an image", "p.png"},
        {"sprite outside its texture", "p.sprites.json", R"({"sprites":[{"name":"s","rect":[1,1,4,4]}]})", "outside"},
    };
    for (const BadSource& c : cases) {
        // A new folder each round, so no broken file reaches the next case.
        ScratchFolder dir("bad");
        // A valid 2x2 image for the sprite case, whose rect starts at 1 and is 4 wide, ending at
        // 5. The case with a bad PNG overwrites it.
        dir.WritePng("p.png", 2, 2);
        dir.Write(c.file, c.content);
        const auto report = dir.Build();
        EXPECT_FALSE(report.errors.empty()) << c.what;
        EXPECT_NE(Joined(report.errors).find(c.expected), std::string::npos) << c.what << ":\n"
                                                                             << Joined(report.errors);
        EXPECT_FALSE(std::filesystem::exists(dir.path("test.bundle"))) << c.what;
    }
}

// Dropping the extension turns both files into an asset called thing, which is an error and not a
// silent choice of one.
TEST(Bundler, TwoFilesMakingOneAssetNameClash) {
    ScratchFolder dir("clash");
    dir.Write("thing.json", "{}");
    dir.Write("thing.txt", "x");
    const auto report = dir.Build();
    EXPECT_NE(Joined(report.errors).find("already made by"), std::string::npos) << Joined(report.errors);
}

// An unknown file type or template key is reported without failing the build, while a file in a
// dot folder is passed over with no message at all.
TEST(Bundler, UnknownFilesAndTemplateKeysWarnButBuild) {
    ScratchFolder dir("warn");
    dir.Write("a.template.json", R"({"name":"a","colour":"red"})");
    dir.Write("b.psd", "x");
    dir.Write(".hidden/ignored.json", "{");
    const auto report = dir.Build();
    EXPECT_TRUE(report.errors.empty()) << Joined(report.errors);
    const std::string warnings = Joined(report.warnings);
    EXPECT_NE(warnings.find("unknown key \"colour\""), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("b.psd"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("ignored"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace engine
