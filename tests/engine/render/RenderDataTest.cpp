// Textures, materials, renderers, meshes, lighting probes and global shader state.
#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Writes data into textures, materials, meshes, shader globals and renderers, then reads it back
// to pin down layout, ownership and the handling of bad input. Refused input logs an error and
// leaves the earlier data in place, which the tests check by counting errors in a LogCapture.
// Tests that need GameObjects use RendererFixture, whose Runtime lives as long as the test; the
// others work on the resources alone. Pixel blocks run row by row from the bottom left.
TEST(Texture2D, SetPixelsReadsBackAndWrapModeDecidesOutOfRange) {
    auto t = Texture2D::Create(2, 2);
    std::vector<Color> px = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};
    t->SetPixels(px);
    // Pixel (x, y) sits at index y * width + x: (1, 0) is entry 1, green, and (0, 1) is entry 2,
    // blue.
    EXPECT_EQ(t->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(t->GetPixel(0, 1), Color(0, 0, 1, 1));
    t->set_wrapMode(TextureWrapMode::Repeat);
    // Repeat wraps x = 2 round to 2 mod 2 = 0, the red pixel.
    EXPECT_EQ(t->GetPixel(2, 0), Color(1, 0, 0, 1));
    t->set_wrapMode(TextureWrapMode::Clamp);
    // Clamp pulls x = 5 down to 1 and y = -3 up to 0, which is the green pixel.
    EXPECT_EQ(t->GetPixel(5, -3), Color(0, 1, 0, 1));
    LogCapture log;
    // Three colours cannot fill four pixels, so the whole block is refused rather than written in
    // part.
    t->SetPixels(std::vector<Color>(3));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1)) << "a wrong-sized block changes nothing";
}

TEST(Texture2D, PngRoundTripKeepsBottomLeftOrigin) {
    auto t = Texture2D::Create(3, 2);
    // Green is 0 in the bottom row and 1 in the top one, so a vertical flip in just one of the two
    // conversions would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t->SetPixel(x, y, Color(x / 2.0f, static_cast<float>(y), 0.2f, 1));
    const auto png = t->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // The size differs on purpose: loading has to resize the texture to the 3 x 2 of the image.
    auto back = Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    // An exact comparison is fair because PNG is lossless and both sides are compared as 8-bit
    // pixels.
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
}

TEST(Texture2D, BadPngIsRefusedAndTheImageKept) {
    LogCapture log;
    auto t = Texture2D::Create(4, 4);
    // The data starts like a PNG but stops after seven bytes, one short of the format's signature.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t->LoadImage(junk));
    EXPECT_EQ(t->width(), 4);
    EXPECT_TRUE(log.Contains(LogType::Error, "LoadImage"));
}

TEST(Graphics, BlitScalesATextureIntoARenderTarget) {
    auto src = Texture2D::Create(2, 1);
    // Clamping keeps the ends pure: the first target pixel samples left of the first source
    // centre, and with Repeat it would blend in white from the far side.
    src->set_wrapMode(TextureWrapMode::Clamp);
    src->SetPixel(0, 0, Color::black());
    src->SetPixel(1, 0, Color::white());
    RenderTexture dst(4, 2);
    Graphics::Blit(*src, dst);
    EXPECT_EQ(dst.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(dst.GetPixel32(3, 1), Color32(255, 255, 255, 255));
    // The centre of pixel 1 is at 1.5 / 4 = 0.375 of the width, or 0.375 * 2 - 0.5 = 0.25 between
    // the two source centres, so roughly 64 of 255.
    const Color32 mid = dst.GetPixel32(1, 0);
    EXPECT_GT(mid.r, 0);
    EXPECT_LT(mid.r, 128) << "a quarter of the way across";
}

TEST(SphericalHarmonicsL2, DirectionalLightLightsItsSideOnly) {
    SphericalHarmonicsL2 sh;
    const Vector3 dir = glm::normalize(Vector3(-0.5f, 0.1f, -1.0f));
    sh.AddDirectionalLight(dir, Color(0.831f, 0.831f, 0.831f, 1), 0.8f);
    const Color lit = sh.Evaluate(dir);
    const Color dark = sh.Evaluate(-dir);
    // The expected value is about 0.665. The tolerance is wide because a few harmonics only
    // approximate a light from a single direction.
    EXPECT_NEAR(lit.r, 0.831f * 0.8f, 0.1f);
    EXPECT_LT(std::fabs(dark.r), 0.1f);
    EXPECT_NEAR(lit.r, lit.g, 1e-5f);
    SphericalHarmonicsL2 amb;
    amb.AddAmbientLight(Color(0.2f, 0.4f, 0.6f, 1));
    // Ambient light has no direction, so two unrelated directions must return the colour
    // unchanged.
    EXPECT_NEAR(amb.Evaluate(Vector3(0, 1, 0)).b, 0.6f, 1e-4f);
    EXPECT_NEAR(amb.Evaluate(Vector3(1, 0, 0)).g, 0.4f, 1e-4f);
    SphericalHarmonicsL2 copy = sh;
    copy.AddDirectionalLight(Vector3(0, 0, 0), Color::white(), 1);  // no direction: nothing added
    EXPECT_EQ(copy, sh);
}

TEST(Material, KeywordsTexturesColoursAndInstances) {
    auto m = Material::Create("Standard", "Bike");
    EXPECT_EQ(m->color(), Color::white());
    m->EnableKeyword("_NORMALMAP");
    auto diffuse = Texture2D::Create(2, 2);
    m->SetTexture("_MainTex", diffuse);
    m->SetTexture("_MetallicGlossMap", nullptr);
    EXPECT_TRUE(m->IsKeywordEnabled("_NORMALMAP"));
    // Setting a texture does not switch on a keyword; that takes its own EnableKeyword call.
    EXPECT_FALSE(m->IsKeywordEnabled("_METALLICGLOSSMAP"));
    EXPECT_EQ(m->mainTexture(), diffuse);
    EXPECT_TRUE(m->HasProperty("_MetallicGlossMap")) << "a texture set to none is still set";
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), Shader::PropertyToID("_MainTex"));
    // The copy starts with the same colour and keywords, but changes to it must not reach m.
    Material copy(*m);
    copy.set_color(Color::red());
    copy.DisableKeyword("_NORMALMAP");
    EXPECT_EQ(m->color(), Color::white());
    EXPECT_TRUE(m->IsKeywordEnabled("_NORMALMAP"));
    EXPECT_NE(copy.GetInstanceID(), m->GetInstanceID());
}

TEST(Shader, GlobalTextureSlot) {
    auto fog = Texture2D::Create(64, 1);
    fog->set_wrapMode(TextureWrapMode::Clamp);
    Shader::SetGlobalTexture("_FogTexture", fog);
    EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_FogTexture")), fog);
    // The globals outlive a single test, so clearing them also keeps this texture from showing up
    // in later ones.
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalTexture("_FogTexture"), nullptr);
}

TEST(Mesh, StreamsBoundsAndTriangleChecks) {
    auto mesh = Mesh::Create("Panel");
    mesh->set_vertices({{0, 0, 0}, {2, 0, 0}, {0, 1, 3}});
    // The box runs from (0, 0, 0) to (2, 1, 3), so its centre is half of that.
    EXPECT_EQ(mesh->bounds().center, Vector3(1, 0.5f, 1.5f));
    EXPECT_EQ(mesh->bounds().size(), Vector3(2, 1, 3));
    mesh->set_colors({Color::red(), Color::green(), Color::blue()});
    mesh->SetUVs(2, std::vector<Vector4>{{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(mesh->GetUVs4(2)[0], Vector4(1, 2, 3, 4));
    LogCapture log;
    // With three vertices the valid indices are 0 to 2, so 7 gets the whole list refused.
    mesh->set_triangles({0, 1, 7});
    EXPECT_TRUE(mesh->triangles().empty());
    // One colour for three vertices is refused too, and the three set earlier stay.
    mesh->set_colors({Color::red()});
    EXPECT_EQ(mesh->colors().size(), 3u);
    EXPECT_EQ(log.Count(LogType::Error), 2);
    mesh->set_triangles({0, 1, 2});
    // Normals are worked out from the triangles, so a valid list has to be set first.
    mesh->RecalculateNormals();
    EXPECT_NEAR(glm::length(mesh->normals()[0]), 1.0f, 1e-5f);

    auto point = Mesh::Create("Point");
    point->set_vertices({{1, -2, 3}});
    // A single vertex gives an empty box at that vertex; a box grown from the origin would have
    // its centre elsewhere.
    EXPECT_EQ(point->bounds().center, Vector3(1, -2, 3));
    EXPECT_EQ(point->bounds().size(), Vector3(0, 0, 0));

    // Extremes inside the vertex run, at its end, and a NaN, which bounds skip.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto track = Mesh::Create("Track");
    // The lows are x = -4, y = -2 and z = -6, the highs x = 9, y = 7 and z = 5, spread over
    // different vertices with the last high in the final one.
    track->set_vertices({{1, 1, 1}, {9, -2, 1}, {nan, 1, 1}, {-4, 1, 1}, {1, 7, -6}, {1, 1, 1}, {1, 1, 5}});
    EXPECT_EQ(track->bounds().min(), Vector3(-4, -2, -6));
    EXPECT_EQ(track->bounds().max(), Vector3(9, 7, 5));
    // Indices are checked four at a time, then the rest: a bad one in either part is refused.
    for (const std::vector<int>& bad :
         {std::vector<int>{0, 1, -1}, std::vector<int>{0, 7, 2, 3, 4, 5}, std::vector<int>{0, 1, 2, 3, -5, 5, 6, 0, 1},
          std::vector<int>{0, 1, 2, 3, 4, 7}}) {
        // Seven vertices allow indices 0 to 6. The bad entry sits in turn in a list too short for
        // a group of four, in the first group, in the second group, and in the two left over after
        // one group.
        track->set_triangles(bad);
        EXPECT_TRUE(track->triangles().empty());
    }
    // Two errors from the panel mesh plus one for each of the four bad lists.
    EXPECT_EQ(log.Count(LogType::Error), 6);
    // Nine valid indices make two groups of four and one left over, and 6 is the highest index
    // allowed.
    track->set_triangles({6, 5, 4, 3, 2, 1, 0, 6, 6});
    EXPECT_EQ(track->triangles().size(), 9u);
    track->SetUVs(1, std::vector<Vector2>(7, Vector2(0.5f, 2)));
    // Two-component UVs are widened to four with zeros, checked on the last vertex.
    EXPECT_EQ(track->GetUVs4(1)[6], Vector4(0.5f, 2, 0, 0));
}

class RendererFixture : public ::testing::Test {
protected:
    Runtime rt;
};

TEST_F(RendererFixture, MaterialsAreInstancedOnceAndSharedOnesStayUntouched) {
    GameObject* go = GameObject::Create("Jersey");
    auto* r = go->AddComponent<MeshRenderer>();
    auto shared = Material::Create("Standard", "Cloth");
    r->set_sharedMaterials({shared, shared});
    // Asking for materials() is what creates the instances, one for each slot, while the shared
    // list keeps pointing at the original.
    auto& mats = r->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], shared);
    EXPECT_NE(mats[0], mats[1]) << "each slot gets its own instance";
    mats[0]->set_color(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(r->material(), mats[0]) << "instances are made once";
    EXPECT_EQ(r->sharedMaterial(), shared);
}

TEST_F(RendererFixture, PropertyBlockCarriesProbeDataAndTextures) {
    GameObject* go = GameObject::Create("Rider");
    auto* r = go->AddComponent<SkinnedMeshRenderer>();
    r->set_lightProbeUsage(LightProbeUsage::CustomProvided);
    MaterialPropertyBlock block;
    // Nothing has been set on the renderer yet, so it hands back an empty block.
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    SphericalHarmonicsL2 sh;
    sh.AddAmbientLight(Color::gray());
    std::vector<SphericalHarmonicsL2> probes = {sh};
    block.CopySHCoefficientArraysFrom(probes);
    block.SetColor("_Color", Color::green());
    r->SetPropertyBlock(block);
    MaterialPropertyBlock back;
    // A second block is filled from the renderer, so the values checked have gone through it and
    // not just through the first block.
    r->GetPropertyBlock(back);
    ASSERT_EQ(back.shCoefficients().size(), 1u);
    EXPECT_EQ(back.shCoefficients()[0], sh);
    EXPECT_EQ(back.GetColor("_Color"), Color::green());
}

TEST_F(RendererFixture, BoundsFollowTheTransformAndSkinningFollowsBones) {
    GameObject* go = GameObject::Create("Box");
    auto mesh = Mesh::Create("Box");
    mesh->set_vertices({{-1, -1, -1}, {1, 1, 1}});
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    auto* mr = go->AddComponent<MeshRenderer>();
    go->transform()->set_position(Vector3(10, 0, 0));
    go->transform()->set_localScale(Vector3(2, 1, 1));
    // The mesh spans -1 to 1 on x; doubled by the scale and moved by 10 it covers 8 to 12, which
    // is centre 10 and extent 2.
    EXPECT_EQ(mr->bounds().center, Vector3(10, 0, 0));
    EXPECT_NEAR(mr->bounds().extents.x, 2.0f, 1e-5f);

    GameObject* skin = GameObject::Create("Skin");
    GameObject* bone = GameObject::Create("Bone");
    auto* smr = skin->AddComponent<SkinnedMeshRenderer>();
    auto sm = Mesh::Create("Arm");
    sm->set_vertices({{0, 1, 0}});
    BoneWeight w;
    w.weight0 = 1.0f;
    sm->set_boneWeights({w});
    // An identity bind pose means the mesh was bound with the bone at the origin, so moving the
    // bone by (0, 0, 5) carries the vertex from (0, 1, 0) to (0, 1, 5).
    sm->set_bindposes({Matrix4x4(1.0f)});
    smr->set_sharedMesh(sm);
    smr->set_bones({bone->transform()});
    smr->set_rootBone(bone->transform());
    bone->transform()->set_position(Vector3(0, 0, 5));
    const auto baked = smr->BakeWorldVertices();
    ASSERT_EQ(baked.size(), 1u);
    EXPECT_NEAR(glm::distance(baked[0], Vector3(0, 1, 5)), 0.0f, 1e-5f);
}

TEST_F(RendererFixture, LightsAreFoundEnabledOrNot) {
    GameObject* a = GameObject::Create("Sun");
    auto* sun = a->AddComponent<Light>();
    sun->set_intensity(-3.0f);
    // A negative intensity is held at zero.
    EXPECT_EQ(sun->intensity(), 0.0f);
    GameObject* b = GameObject::Create("Lamp");
    b->AddComponent<Light>()->set_enabled(false);
    // The disabled lamp is counted as well, so callers that want only lit lights must check
    // enabled themselves.
    EXPECT_EQ(Light::GetLights().size(), 2u);
}

}  // namespace
}  // namespace engine
