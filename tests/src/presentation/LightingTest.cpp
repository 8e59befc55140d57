// The weak-device lighting and the fog lookup on a bare engine: quality below 2 turns every light off
// and lights the renderers below the provider from its probe with the added directional light, quality
// 2 and above leaves lights and renderers alone and switches the provider off, a provider without its
// probe only logs; the fog texture samples the gradient at i / 64.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/presentation/lighting/ColorFogController.h"
#include "src/presentation/lighting/LightProbeProvider.h"
#include "tests/support/TestFolders.h"

namespace mx::test {
namespace {

class Lighting : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences of its own: the quality level is stored, and suites run side by side.
        folder_ = FreshTestFolder("mx_lighting_");
        engine::RuntimeSettings settings;
        settings.persistentDataPath = (folder_ / "persistent").string();
        settings.logToConsole = false;
        runtime_ = std::make_unique<engine::Runtime>(settings);
        PrefsHelper::ClearCustom();
        PrefsHelper::DeleteKey(PrefsKeys::QualityLevel);
        light_ = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        root_ = engine::GameObject::Create("Track");
        root_->SetActive(false);
        engine::GameObject* child = engine::GameObject::Create("Road");
        child->transform()->SetParent(root_->transform(), false);
        renderer_ = child->AddComponent<engine::MeshRenderer>();
        provider_ = root_->AddComponent<LightProbeProvider>();
        asset_ = std::make_shared<LightProbeAsset>();
        asset_->probe[0] = 0.5f;
    }
    void TearDown() override {
        PrefsHelper::ClearCustom();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Light* light_ = nullptr;
    engine::GameObject* root_ = nullptr;
    engine::MeshRenderer* renderer_ = nullptr;
    LightProbeProvider* provider_ = nullptr;
    std::shared_ptr<LightProbeAsset> asset_;
};

TEST_F(Lighting, BelowQualityTwoTheLightsGoOffAndTheRenderersTakeTheProbeWithTheAddedLight) {
    for (int quality : {0, 1}) {
        PrefsHelper::SetInt(PrefsKeys::QualityLevel, quality);
        provider_->customLightProbe = asset_;
        root_->SetActive(true);
        EXPECT_TRUE(LightProbeProvider::LowDevice());
        EXPECT_FALSE(light_->enabled());
        EXPECT_TRUE(provider_->enabled());
        EXPECT_EQ(renderer_->lightProbeUsage(), engine::LightProbeUsage::CustomProvided);
        engine::MaterialPropertyBlock block;
        renderer_->GetPropertyBlock(block);
        ASSERT_EQ(block.shCoefficients().size(), 1u);
        engine::SphericalHarmonicsL2 expected;
        expected.set_coefficients(asset_->probe);
        expected.AddDirectionalLight({-0.5f, 0.1f, -1.0f}, engine::Color(0.831f, 0.831f, 0.831f, 1.0f), 0.8f);
        EXPECT_EQ(block.shCoefficients().front().coefficients(), expected.coefficients());
        root_->SetActive(false);
    }
}

TEST_F(Lighting, FromQualityTwoTheLightsStayOnTheProviderGoesOffAndTheRenderersAreUntouched) {
    engine::QualitySettings::SetQualityLevel(3);  // no stored level: the engine's
    light_->set_enabled(false);
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetActive(false);
    other->AddComponent<LightProbeProvider>()->customLightProbe = asset_;
    PrefsHelper::SetInt(PrefsKeys::QualityLevel, 1);
    other->SetActive(true);  // a weak device first: the next enable decides again
    ASSERT_TRUE(LightProbeProvider::LowDevice());
    PrefsHelper::DeleteKey(PrefsKeys::QualityLevel);
    provider_->customLightProbe = asset_;
    root_->SetActive(true);
    EXPECT_FALSE(LightProbeProvider::LowDevice());
    EXPECT_TRUE(light_->enabled());
    EXPECT_FALSE(provider_->enabled());
    EXPECT_EQ(renderer_->lightProbeUsage(), engine::LightProbeUsage::BlendProbes);
    engine::MaterialPropertyBlock block;
    renderer_->GetPropertyBlock(block);
    EXPECT_TRUE(block.shCoefficients().empty());
}

TEST_F(Lighting, AProviderWithoutItsProbeOnlyLogs) {
    PrefsHelper::SetInt(PrefsKeys::QualityLevel, 0);
    engine::LogCapture log;
    root_->SetActive(true);
    EXPECT_TRUE(log.Contains("LightProbeProvider: customLightProbe dos't set"));
    EXPECT_TRUE(light_->enabled());
    EXPECT_EQ(renderer_->lightProbeUsage(), engine::LightProbeUsage::BlendProbes);
}

TEST_F(Lighting, TheFogTextureSamplesTheGradientFromZeroToSixtyThreeSixtyFourths) {
    engine::GameObject* go = engine::GameObject::Create("Fog");
    go->SetActive(false);
    auto* fog = go->AddComponent<ColorFogController>();
    fog->fogGradient.SetKeys({{engine::Color(0, 0, 0, 1), 0.0f}, {engine::Color(1, 1, 1, 1), 1.0f}}, {});
    go->SetActive(true);
    const auto& texture = fog->FogTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(engine::Shader::GetGlobalTexture(ColorFogController::TextureName), texture);
    EXPECT_EQ(texture->GetPixel(0, 0).ToColor32(), engine::Color(0, 0, 0, 1).ToColor32());
    EXPECT_EQ(texture->GetPixel(63, 0).ToColor32(), fog->fogGradient.Evaluate(63.0f / 64.0f).ToColor32());
    EXPECT_NE(texture->GetPixel(63, 0).ToColor32(), engine::Color(1, 1, 1, 1).ToColor32());
}

}  // namespace
}  // namespace mx::test
