// Opening, lookups, unloading and the asynchronous forms of AssetBundle, and what damaged
// files and damaged payloads do to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPayloads.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateTree.h"
#include "tests/engine/bundles/BundleTestSupport.h"

namespace engine {
namespace {

using test::Joined;
using test::ScratchFolder;

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("Track_Items.json", R"({"Props":[]})");
        dir.Write("Props/Tree.template.json", R"({"name":"Tree"})");
        dir.WritePng("equip_pack/map_helmet_albedo.png", 2, 2);
        dir.WritePng("Icons.png", 4, 4);
        dir.Write("Icons.sprites.json",
                  R"({"sprites":[{"name":"icons_a","rect":[0,0,2,2]},{"name":"icons_b","rect":[2,2,2,2]}]})");
        // A texture and a sprite answering to one name, as a default single-sprite PNG does.
        dir.WritePng("palette_preview_red.png", 2, 2);
        const auto report = dir.Build();
        ASSERT_TRUE(report.errors.empty()) << Joined(report.errors);
        path = dir.path("test.bundle").string();
    }
    void TearDown() override { AssetBundle::UnloadAllAssetBundles(false); }

    ScratchFolder dir{"assetbundle"};
    std::string path;
    Runtime runtime;
};

TEST_F(AssetBundleTest, NamesMatchWithoutCaseByFullNameOrLastPart) {
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    for (const char* name : {"track_items", "TRACK_ITEMS", "Track_Items"})
        EXPECT_TRUE(bundle->LoadAsset<TextAsset>(name)) << name;
    for (const char* name : {"tree", "props/TREE", "Props/Tree"})
        EXPECT_TRUE(bundle->LoadAsset<Template>(name)) << name;
    EXPECT_FALSE(bundle->LoadAsset<Template>("Props"));
    EXPECT_FALSE(bundle->LoadAsset<Template>("track_items"));  // wrong kind
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("missing"));
    EXPECT_TRUE(bundle->Contains("MAP_HELMET_ALBEDO"));

    // One name, two kinds: each typed load gets its own; an untyped load the first listed.
    auto tex = bundle->LoadAsset<Texture2D>("palette_preview_red");
    auto sprite = bundle->LoadAsset<Sprite>("palette_preview_red");
    ASSERT_TRUE(tex && sprite);
    EXPECT_EQ(sprite->texture(), tex.get());
    EXPECT_EQ(bundle->LoadAsset("palette_preview_red"), tex);

    // The same object every time until unload.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("PALETTE_PREVIEW_RED"), tex);
}

TEST_F(AssetBundleTest, SubAssetsAndAllOfAType) {
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    auto icons = bundle->LoadAssetWithSubAssets<Sprite>("icons");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->name(), "icons_a");
    EXPECT_EQ(icons[1]->name(), "icons_b");
    // With Object, the texture itself comes first.
    auto everything = bundle->LoadAssetWithSubAssets<Object>("Icons");
    ASSERT_EQ(everything.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Texture2D>(everything[0]));
    EXPECT_TRUE(bundle->LoadAssetWithSubAssets<Sprite>("nothing").empty());

    EXPECT_EQ(bundle->LoadAllAssets<Sprite>().size(), 4u);  // two icons, the preview, the albedo map's
    EXPECT_EQ(bundle->LoadAllAssets<Texture2D>().size(), 3u);
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 2u);  // track items and bundle_items
    const auto names = bundle->GetAllAssetNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "equip_pack/map_helmet_albedo"), names.end());
}

TEST_F(AssetBundleTest, OpenUnloadReopen) {
    LogCapture log;
    auto first = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    // The same file cannot be open twice, under any spelling of its path.
    EXPECT_FALSE(AssetBundle::LoadFromFile(path));
    EXPECT_TRUE(log.Contains(LogType::Error, "already open"));
    const std::filesystem::path file(path);
    const auto link = file.parent_path() / "link.bundle";
    std::filesystem::create_symlink(file.filename(), link);
    const auto dotted = file.parent_path() / ".." / file.parent_path().filename() / file.filename();
    for (const auto& other : {link, dotted}) {
        log.Clear();
        EXPECT_FALSE(AssetBundle::LoadFromFile(other.string())) << other;
        EXPECT_TRUE(log.Contains(LogType::Error, "already open")) << other;
    }

    auto kept = first->LoadAsset<TextAsset>("track_items");
    Ref<TextAsset> keptRef(kept.get());
    first->Unload(false);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // Kept objects stay whole after the bundle closes.
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(kept->text(), R"({"Props":[]})");
    // An unloaded bundle loads nothing and says so.
    EXPECT_FALSE(first->LoadAsset<TextAsset>("track_items"));
    EXPECT_TRUE(log.Contains(LogType::Error, "unloaded"));

    auto second = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(second);
    auto again = second->LoadAsset<TextAsset>("track_items");
    ASSERT_TRUE(again);
    EXPECT_NE(again, kept);  // a fresh object from the reopened file

    Ref<TextAsset> againRef(again.get());
    second->Unload(true);
    EXPECT_FALSE(againRef);  // destroyed with the bundle
    EXPECT_TRUE(again->destroyed());
    EXPECT_TRUE(keptRef);  // the first load is not touched
    EXPECT_TRUE(AssetBundle::LoadFromFile(path));
}

TEST_F(AssetBundleTest, DamagedFilesOnDiskOpenNothing) {
    std::ifstream in(path, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "truncated"},
        {"not a bundle", "hello, this is not a bundle at all, just some text that goes on long enough", "bad magic"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::string bad = dir.path("bad.bundle").string();
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(AssetBundle::LoadFromFile(bad)) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, c.expected)) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, "bad.bundle")) << c.what;
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty()) << c.what;
    }
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.path("nowhere.bundle").string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot open"));
}

// A payload damaged on disk (bit rot in a downloaded bundle) spoils only that asset: the bundle
// opens without reading every payload, the damaged asset is a logged error and null, and the
// rest of the bundle still loads.
TEST_F(AssetBundleTest, DamagedPayloadFailsOnlyItsOwnAsset) {
    auto probe = BundleFile::OpenPath(path, nullptr);
    ASSERT_TRUE(probe);
    const BundleIndexEntry* items = probe->FindByName("track_items")[0];
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    bytes[static_cast<std::size_t>(items->offset + items->storedSize / 2)] ^= 0x10;
    probe.reset();
    const std::string bad = dir.path("bitrot.bundle").string();
    std::ofstream(bad, std::ios::binary | std::ios::trunc) << bytes;

    LogCapture log;
    auto bundle = AssetBundle::LoadFromFile(bad);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("track_items"));
    EXPECT_TRUE(log.Contains(LogType::Error, "checksum mismatch in asset 'Track_Items'"));
    EXPECT_TRUE(bundle->LoadAsset<Template>("Tree"));
    EXPECT_EQ(bundle->LoadAllAssets<Sprite>().size(), 4u);
}

// Bundles of every container version load alike: players keep older builds' bundles in their
// persistent folder across an update. Version 1 holds zlib payloads, version 2 LZ4 payloads,
// version 3 LZ4 payloads with planar meshes, version 4 planar meshes stored as deltas, version 5
// adds payloads stored as they are, meshes in the plain layout, and version 6 (what the bundler
// writes now) holds templates as their trees.
TEST(AssetBundleFormats, EveryContainerVersionLoads) {
    Runtime runtime;
    TextureImage image;
    image.width = 2;
    image.height = 2;
    image.pixels = {Color32(1, 2, 3, 4), Color32(5, 6, 7, 8), Color32(9, 10, 11, 12), Color32(13, 14, 15, 16)};
    SpriteFrame frame;
    frame.rect = Rect(0, 0, 2, 2);
    // 19 vertices: the planar layout's wide path and its tail both run.
    MeshData mesh;
    for (int i = 0; i < 19; ++i) {
        const float f = static_cast<float>(i);
        mesh.positions.emplace_back(f, -f * 0.5f, 1e6f + f);
        mesh.normals.emplace_back(0.0f, 1.0f, -f);
        mesh.colors.emplace_back(f / 19, 0.5f, 0.25f, 1.0f);
        mesh.uv.emplace_back(f, 1.0f - f);
    }
    for (int i = 0; i + 2 < 19; ++i) mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + 2});
    MeshStream stream;
    stream.channel = 2;
    stream.components = 4;
    for (int i = 0; i < 19 * 4; ++i) stream.values.push_back(static_cast<float>(i) * 0.125f);
    mesh.streams.push_back(stream);

    const struct {
        PayloadCodec codec;
        std::uint32_t asked;
        std::uint32_t written;
    } cases[] = {{PayloadCodec::Zlib, bundle_format::kFormatVersion, 1},
                 {PayloadCodec::Lz4, 2, 2},
                 {PayloadCodec::Lz4, 3, 3},
                 {PayloadCodec::Lz4, 4, 4},
                 {PayloadCodec::Lz4, 5, 5},
                 {PayloadCodec::Lz4, bundle_format::kFormatVersion, 6},
                 {PayloadCodec::Stored, 5, 5},
                 {PayloadCodec::Stored, bundle_format::kFormatVersion, 6},
                 {PayloadCodec::Stored, 4, 5}};  // stored payloads need version 5, whatever is asked
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.written) + " " + std::string(PayloadCodecName(c.codec)));
        BundleWriter w(6, c.codec, c.asked);
        const auto tex = w.Add("flag", AssetType::Texture, asset_payloads::EncodeTexture(image));
        w.Add("flag", AssetType::Sprite, asset_payloads::EncodeSprite(frame), static_cast<std::int32_t>(*tex));
        w.Add("Props/Tree", AssetType::Template, std::string_view(R"({"name":"Tree"})"));
        w.Add("road", AssetType::Mesh, asset_payloads::EncodeMesh(mesh, nullptr));
        const auto bytes = w.Serialize();
        ASSERT_EQ(bundle_format::GetU32(bytes.data() + bundle_format::kOffVersion), c.written);
        auto bundle = AssetBundle::LoadFromMemory(bytes, "v" + std::to_string(c.written));
        ASSERT_TRUE(bundle);
        auto sprite = bundle->LoadAsset<Sprite>("flag");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->texture()->GetPixels32(), image.pixels);
        EXPECT_EQ(TemplateTree::IsBinary(test::RawPayload(*bundle->file(), *bundle->file()->FindByName("tree")[0])),
                  c.written >= bundle_format::kBinaryTemplateFormatVersion);
        auto tree = bundle->LoadAsset<Template>("tree");
        ASSERT_TRUE(tree);
        ASSERT_TRUE(tree->description());
        EXPECT_EQ(*tree->description(), nlohmann::json::parse(R"({"name":"Tree"})"));
        auto road = bundle->LoadAsset<Mesh>("road");
        ASSERT_TRUE(road);
        EXPECT_EQ(road->vertices(), mesh.positions);
        EXPECT_EQ(road->normals(), mesh.normals);
        EXPECT_EQ(road->colors(), mesh.colors);
        EXPECT_EQ(road->uv(), mesh.uv);
        EXPECT_EQ(road->triangles(), mesh.triangles);
        const auto& extra = road->GetUVs4(2);
        ASSERT_EQ(extra.size(), 19u);
        EXPECT_EQ(extra[18], Vector4(72 * 0.125f, 73 * 0.125f, 74 * 0.125f, 75 * 0.125f));
        bundle->Unload(true);
    }
}

// Small files are read whole at open, larger ones (over 5 MiB) a payload at a time: both load the
// same. Stored pixels of a file read whole are read where they lie, and stay readable after the
// bundle is gone; a change copies them and leaves the bundle's bytes as they were.
TEST(AssetBundleFormats, SmallAndLargeFilesLoadFromDisk) {
    Runtime runtime;
    ScratchFolder dir("sizes");
    std::mt19937 rng(5);
    const struct {
        std::uint32_t side;
        PayloadCodec codec;
        bool inPlace;
    } cases[] = {{4, PayloadCodec::Lz4, false},
                 {4, PayloadCodec::Stored, true},
                 {400, PayloadCodec::Lz4, false},
                 {1200, PayloadCodec::Stored, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + " " + std::string(PayloadCodecName(c.codec)));
        TextureImage image;
        image.width = image.height = c.side;
        for (std::uint32_t i = 0; i < c.side * c.side; ++i) image.pixels.emplace_back(rng(), rng(), rng(), 255);
        BundleWriter w(6, c.codec);
        w.Add("noise", AssetType::Texture, asset_payloads::EncodeTexture(image));
        w.Add("note", AssetType::Text, std::string_view("hello"));
        const std::string path = dir.path("s" + std::to_string(c.side) + ".bundle").string();
        ASSERT_TRUE(w.WriteToFile(path, nullptr));
        auto bundle = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(bundle);
        auto tex = bundle->LoadAsset<Texture2D>("noise");
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->ownsPixels(), !c.inPlace);
        auto note = bundle->LoadAsset<TextAsset>("note");
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text(), "hello");
        bundle->Unload(false);
        bundle.reset();
        EXPECT_EQ(tex->GetPixels32(), image.pixels);

        tex->SetPixel(0, 0, Color::white());
        EXPECT_TRUE(tex->ownsPixels());
        EXPECT_EQ(tex->GetPixels32()[0], Color32(255, 255, 255, 255));
        EXPECT_EQ(tex->GetPixels32()[1], image.pixels[1]);
        auto again = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->LoadAsset<Texture2D>("noise")->GetPixels32(), image.pixels);
        again->Unload(true);
    }
}

// A mesh layout is only read from a bundle whose version knows it: a version 2 bundle claiming
// a planar mesh, or a version 3 bundle claiming deltas, is damaged, not decoded.
TEST(AssetBundleFormats, MeshLayoutNewerThanItsBundleIsRefused) {
    Runtime runtime;
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.triangles = {0, 1, 2};
    const auto raw = asset_payloads::EncodeMesh(mesh, nullptr);
    const struct {
        std::uint32_t version;
        bool deltas;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        BundleWriter w(6, PayloadCodec::Lz4, c.version);
        // The writer keeps a payload that is already planar as it is.
        w.Add("tri", AssetType::Mesh, asset_payloads::PlanarMesh(raw, c.deltas));
        LogCapture log;
        auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "v" + std::to_string(c.version));
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(bundle->LoadAsset<Mesh>("tri"));
        EXPECT_TRUE(log.Contains(LogType::Error, "mesh has unknown flags"));
        bundle->Unload(true);
    }
    // Deltas that add up to an index outside the vertices: damaged, the rest of the bundle loads.
    auto bad = asset_payloads::PlanarMesh(raw, true);
    bad.back() = 0x7F;  // the high byte plane of the last index delta
    BundleWriter w;
    w.Add("tri", AssetType::Mesh, bad);
    w.Add("note", AssetType::Text, std::string_view("kept"));
    LogCapture log;
    auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "v4");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<Mesh>("tri"));
    EXPECT_TRUE(log.Contains(LogType::Error, "outside the vertices"));
    EXPECT_TRUE(bundle->LoadAsset<TextAsset>("note"));
}

// A stored payload's counts are held to the bytes really there, as an inflated one's: a payload
// cut short or out of range is a damaged asset, and the rest of the bundle loads.
TEST(AssetBundleFormats, StoredPayloadsCutShortOrOutOfRangeAreDamaged) {
    Runtime runtime;
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
    mesh.triangles = {0, 1, 2};
    const auto tri = asset_payloads::EncodeMesh(mesh, nullptr);
    TextureImage image;
    image.width = image.height = 2;
    image.pixels.assign(4, Color32(1, 2, 3, 4));
    const auto tex = asset_payloads::EncodeTexture(image);
    auto cut = [](std::vector<unsigned char> v, std::size_t n) {
        v.resize(v.size() - n);
        return v;
    };
    auto outside = tri;
    outside[outside.size() - 4] = 3;  // the last index names a fourth vertex
    auto format = tex;
    format[8] = 7;  // a pixel format that is not RGBA8
    SpriteFrame frame;
    frame.rect = Rect(0, 0, 2, 2);
    auto noUnits = asset_payloads::EncodeSprite(frame);
    const std::string tree = *TemplateTree::Read(R"({"components":[{"fields":{"a":1},"type":"X"}]})").tree->ToBinary();
    const std::vector<unsigned char> treeBytes(tree.begin(), tree.end());
    std::fill(noUnits.begin() + 24, noUnits.begin() + 28, 0);  // zero pixels per unit
    const struct {
        const char* name;
        AssetType type;
        std::vector<unsigned char> payload;
        const char* error;
    } cases[] = {{"mesh_cut", AssetType::Mesh, cut(tri, 4), "run past the payload"},
                 {"mesh_header_cut", AssetType::Mesh, cut(tri, tri.size() - 8), "mesh header"},
                 {"mesh_outside", AssetType::Mesh, outside, "outside the vertices"},
                 {"texture_cut", AssetType::Texture, cut(tex, 1), "does not match its size"},
                 {"texture_header_cut", AssetType::Texture, cut(tex, tex.size() - 10), "texture header"},
                 {"texture_format", AssetType::Texture, format, "unknown pixel format 7"},
                 {"sprite_cut", AssetType::Sprite, cut(asset_payloads::EncodeSprite(frame), 4), "wrong size"},
                 {"sprite_units", AssetType::Sprite, noUnits, "pixels-per-unit is invalid"},
                 {"template_cut", AssetType::Template, cut(treeBytes, 1), "its tree is cut off or malformed"}};
    BundleWriter w(6, PayloadCodec::Stored);
    for (const auto& c : cases) w.Add(c.name, c.type, c.payload);
    w.Add("tri", AssetType::Mesh, tri);
    w.Add("note", AssetType::Text, std::string_view("kept"));
    auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "stored");
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->file()->entries()[0].codec, PayloadCodec::Stored);
    LogCapture log;
    const auto all = bundle->LoadAllAssets<Object>();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& c : cases) {
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("asset '") + c.name)) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.name;
    }
    auto good = bundle->LoadAsset<Mesh>("tri");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->vertices(), mesh.positions);
    EXPECT_EQ(good->uv(), mesh.uv);
    EXPECT_EQ(good->triangles(), mesh.triangles);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("note")->text(), "kept");
    bundle->Unload(true);
}

// A batch decodes its assets one after another into one reused result: nothing of one asset may
// stay with the next (a mesh without normals, uv or extra streams after one that had them).
TEST(AssetBundleFormats, EachAssetOfABatchDecodesAfresh) {
    Runtime runtime;
    MeshData full;
    full.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    full.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    full.colors = {Color::red(), Color::green(), Color::blue()};
    full.uv = {{0, 0}, {1, 0}, {0, 1}};
    full.triangles = {0, 1, 2};
    MeshStream stream;
    stream.channel = 3;
    stream.components = 2;
    stream.values = {1, 2, 3, 4, 5, 6};
    full.streams.push_back(stream);
    MeshData bare;
    bare.positions = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {5, 5, 6}};
    bare.triangles = {0, 1, 2, 0, 2, 3};
    for (PayloadCodec codec : {PayloadCodec::Stored, PayloadCodec::Lz4}) {
        SCOPED_TRACE(std::string(PayloadCodecName(codec)));
        BundleWriter w(6, codec);
        w.Add("full", AssetType::Mesh, asset_payloads::EncodeMesh(full, nullptr));
        w.Add("bare", AssetType::Mesh, asset_payloads::EncodeMesh(bare, nullptr));
        w.Add("first", AssetType::Text, std::string_view("first text"));
        w.Add("second", AssetType::Text, std::string_view("2"));
        auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "batch");
        ASSERT_TRUE(bundle);
        ASSERT_EQ(bundle->LoadAllAssets<Object>().size(), 4u);
        auto a = bundle->LoadAsset<Mesh>("full");
        auto b = bundle->LoadAsset<Mesh>("bare");
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->normals(), full.normals);
        EXPECT_EQ(a->GetUVs4(3)[2], Vector4(5, 6, 0, 0));
        EXPECT_EQ(b->vertices(), bare.positions);
        EXPECT_TRUE(b->normals().empty());
        EXPECT_TRUE(b->colors().empty());
        EXPECT_TRUE(b->uv().empty());
        EXPECT_TRUE(b->GetUVs4(3).empty());
        EXPECT_EQ(b->triangles(), bare.triangles);
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("second")->text(), "2");
        bundle->Unload(true);
    }
}

Routine LoadInRoutine(std::string path, std::shared_ptr<AssetBundle>& bundle, std::shared_ptr<TextAsset>& text,
                      std::vector<std::shared_ptr<Sprite>>& sprites, bool& done) {
    auto open = AssetBundle::LoadFromFileAsync(path);
    co_await open;
    bundle = open->assetBundle();
    if (!bundle) {
        done = true;
        co_return;
    }
    auto textReq = bundle->LoadAssetAsync<TextAsset>("track_items");
    co_await textReq;
    text = textReq->GetAsset<TextAsset>();
    auto spriteReq = bundle->LoadAllAssetsAsync<Sprite>();
    co_await spriteReq;
    sprites = spriteReq->GetAllAssets<Sprite>();
    done = true;
}

TEST_F(AssetBundleTest, AsyncFormsCompleteForAwaitingRoutines) {
    RoutineHost host;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<TextAsset> text;
    std::vector<std::shared_ptr<Sprite>> sprites;
    bool done = false;
    host.StartCoroutine(LoadInRoutine(path, bundle, text, sprites, done));
    EXPECT_FALSE(done);
    const int start = runtime.frameCount();
    ASSERT_TRUE(runtime.RunUntil([&] { return done; }, 5.0f));
    EXPECT_EQ(runtime.frameCount() - start, 3);  // open, text, sprites: one frame each, every run
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), R"({"Props":[]})");
    ASSERT_EQ(sprites.size(), 4u);
    // Async and sync loads hand out the same objects.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("track_items"), text);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("icons_b"), sprites[1]);
}

TEST_F(AssetBundleTest, AsyncOpenOfADamagedFileCompletesEmpty) {
    LogCapture log;
    auto req = AssetBundle::LoadFromFileAsync(dir.path("nowhere.bundle").string());
    ASSERT_TRUE(runtime.RunUntil([&] { return req->isDone(); }, 2.0f));
    EXPECT_FALSE(req->assetBundle());
    EXPECT_TRUE(log.Contains(LogType::Error, "nowhere.bundle"));
}

TEST_F(AssetBundleTest, AsyncLoadOutlivedByUnloadCompletesEmpty) {
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    LogCapture log;
    auto req = bundle->LoadAllAssetsAsync<Texture2D>();
    bundle->Unload(false);
    ASSERT_TRUE(runtime.RunUntil([&] { return req->isDone(); }, 2.0f));
    EXPECT_TRUE(req->allAssets().empty());
    auto late = bundle->LoadAssetAsync<TextAsset>("track_items");
    ASSERT_TRUE(runtime.RunUntil([&] { return late->isDone(); }, 2.0f));
    EXPECT_FALSE(late->asset());
}

// Batches of several megabytes are inflated on several threads; every asset must still come
// back whole and in its place, in the sync and async forms alike.
TEST(AssetBundleLarge, ParallelDecodeKeepsEveryAssetInItsPlace) {
    Runtime runtime;
    std::mt19937 rng(5);
    BundleWriter w(1);
    std::vector<std::vector<Color32>> expected;
    for (int t = 0; t < 6; ++t) {
        TextureImage img;
        img.width = img.height = 384;
        for (std::uint32_t i = 0; i < 384 * 384; ++i)
            img.pixels.emplace_back(static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()),
                                    static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(t));
        expected.push_back(img.pixels);
        const auto id = w.Add("tex" + std::to_string(t), AssetType::Texture, asset_payloads::EncodeTexture(img));
        SpriteFrame f;
        f.rect = Rect(0, 0, 8, 8);
        w.Add("spr" + std::to_string(t), AssetType::Sprite, asset_payloads::EncodeSprite(f),
              static_cast<std::int32_t>(*id));
    }
    const auto bytes = w.Serialize();
    ASSERT_GT(bytes.size(), 2u << 20);
    for (bool async : {false, true}) {
        auto bundle = AssetBundle::LoadFromMemory(bytes, "large");
        ASSERT_TRUE(bundle);
        std::vector<std::shared_ptr<Sprite>> sprites;
        if (async) {
            auto req = bundle->LoadAllAssetsAsync<Sprite>();
            runtime.Step(1.0f / 60);
            ASSERT_TRUE(req->isDone());
            sprites = req->GetAllAssets<Sprite>();
        } else {
            sprites = bundle->LoadAllAssets<Sprite>();
        }
        ASSERT_EQ(sprites.size(), 6u);
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(sprites[static_cast<std::size_t>(t)]->name(), "spr" + std::to_string(t));
            EXPECT_EQ(sprites[static_cast<std::size_t>(t)]->texture()->GetPixels32(),
                      expected[static_cast<std::size_t>(t)])
                << "texture " << t << (async ? " async" : " sync");
        }
        bundle->Unload(true);
    }
}

// Payloads whose container is sound (checksums match) but whose contents are garbage must
// fail one asset at a time with a logged error, never crash or over-allocate.
TEST(AssetBundlePayloads, BoundedFuzzOfPayloadContents) {
    Runtime runtime;
    TextureImage image;
    image.width = 3;
    image.height = 2;
    image.pixels.resize(6, Color32(1, 2, 3, 4));
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    mesh.triangles = {0, 1, 2};
    mesh.streams.push_back({1, 2, {1, 2, 3, 4, 5, 6}});
    SpriteFrame frame;
    frame.rect = Rect(0, 0, 3, 2);
    const std::vector<std::pair<AssetType, std::vector<unsigned char>>> seeds = {
        {AssetType::Texture, asset_payloads::EncodeTexture(image)},
        {AssetType::Mesh, asset_payloads::EncodeMesh(mesh, nullptr)},
        {AssetType::Mesh, asset_payloads::PlanarMesh(asset_payloads::EncodeMesh(mesh, nullptr))},
        {AssetType::Sprite, asset_payloads::EncodeSprite(frame)},
        {AssetType::Template, std::vector<unsigned char>({'{', '"', 'n', 'a', 'm', 'e', '"', ':', '"', 'x', '"', '}'})},
    };
    std::mt19937 rng(99);
    LogCapture log;
    int failures = 0;
    for (int i = 0; i < 400; ++i) {
        BundleWriter w;
        const auto tex = w.Add("tex", AssetType::Texture, seeds[0].second);
        for (std::size_t k = 0; k < seeds.size(); ++k) {
            std::vector<unsigned char> raw = seeds[k].second;
            const int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits; ++e) {
                if (rng() % 4 == 0 && raw.size() > 1)
                    raw.resize(rng() % raw.size());
                else if (!raw.empty())
                    raw[rng() % raw.size()] = static_cast<unsigned char>(rng());
            }
            const std::int32_t parent =
                seeds[k].first == AssetType::Sprite ? static_cast<std::int32_t>(*tex) : bundle_format::kNoParent;
            w.Add("fuzz" + std::to_string(k), seeds[k].first, raw, parent);
        }
        auto bundle = AssetBundle::LoadFromMemory(w.Serialize(), "fuzz");
        ASSERT_TRUE(bundle);
        for (int k = 0; k < static_cast<int>(seeds.size()); ++k)
            if (!bundle->LoadAsset("fuzz" + std::to_string(k))) ++failures;
        bundle->Unload(true);
    }
    EXPECT_GT(failures, 0);
    EXPECT_GE(log.Count(LogType::Error), failures);  // no silent failure
    EXPECT_TRUE(log.Contains(LogType::Error, "is damaged"));
}

}  // namespace
}  // namespace engine
