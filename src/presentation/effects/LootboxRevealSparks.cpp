/*
 * Makes a particle object with its own soft dot texture and golden material, and hangs it under
 * each box effect's content. BuildMenu finds the effects and AddTo builds one set of sparks for
 * each. The material is shared by all the sets alive at the same time, and reaches the particles
 * through the applier's Start.
 */
#include "src/presentation/effects/LootboxRevealSparks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "src/presentation/effects/VFXMaterialApplier.h"
#include "src/rewards/opening/Loot_Box_FX.h"

namespace mx {

namespace {

constexpr int kDotSize = 32;

// A round dot, full in the middle and soft at the rim: the spark's shape.
std::shared_ptr<engine::Texture2D> Dot() {
    auto dot = engine::Texture2D::Create(kDotSize, kDotSize);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kDotSize) * kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Pixel centres are mapped to -1..1: x = 0 gives -0.969 and x = 31 gives 0.969, so the
            // dot is symmetric about the texture's middle.
            const float u = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
            // Corners lie about 1.37 from the middle, so the clamp keeps them at 0. Squaring
            // softens the rim: halfway out, 0.5 becomes 0.25, an alpha of 64.
            const float a = std::clamp(1.0f - std::sqrt(u * u + v * v), 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * kDotSize + x] =
                engine::Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(a * a * 255.0f)));
        }
    }
    dot->SetPixels32(pixels);
    dot->Apply();
    return dot;
}

// Only a weak reference is kept here: the material lives as long as some applier or particle
// system holds it, and is made afresh when asked for after that.
std::shared_ptr<engine::Material> SparkMaterial() {
    static std::weak_ptr<engine::Material> shared;
    if (auto existing = shared.lock()) return existing;
    auto material = engine::Material::Create("UI/Particles", "LootboxSpark");
    material->set_mainTexture(Dot());
    material->set_color(engine::Color(1.0f, 0.84f, 0.35f, 1.0f));
    shared = material;
    return material;
}

}  // namespace

// Each call adds new children without looking for earlier ones, so run it once per menu scene.
// Effects without a content object are passed over.
void LootboxRevealSparks::BuildMenu() {
    for (Loot_Box_FX* fx : engine::Object::FindObjectsOfType<Loot_Box_FX>(true))
        if (engine::Transform* content = fx->ContentRootObject.Get()) AddTo(*content);
}

VFXMaterialApplier* LootboxRevealSparks::AddTo(engine::Transform& content) {
    engine::RectTransform* rect = engine::RectTransform::Create(ObjectName, &content);
    engine::GameObject* go = rect->gameObject();
    // Kept inactive until the settings and the material are in place, since the sparks play on
    // enable and would otherwise start with defaults.
    go->SetActive(false);
    auto* sparks = go->AddComponent<engine::UIParticleSystem>();
    sparks->burstCount = 24;
    sparks->maxParticles = 48;
    sparks->duration = 0.6f;
    sparks->emissionRate = 20.0f;
    sparks->lifetime = 0.9f;
    sparks->startSpeed = {180.0f, 320.0f};
    sparks->startSize = {10.0f, 22.0f};
    sparks->endSizeFactor = 0.2f;
    sparks->gravity = {0.0f, -260.0f};
    sparks->emitRadius = 20.0f;
    // The menu's interface runs on real time, as its tweens do.
    sparks->useUnscaledTime = true;
    auto* applier = go->AddComponent<VFXMaterialApplier>();
    applier->newMaterial = SparkMaterial();
    go->SetActive(true);
    return applier;
}

}  // namespace mx
