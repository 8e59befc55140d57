#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/rewards/lootbox/LootboxTypes.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Light;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace engine

namespace mx {

struct LootboxContentViewSource {
    LootboxContentType ContentType = LootboxContentType::None;
    std::vector<std::shared_ptr<engine::Sprite>> ContentSprites;  // smallest pile first
    int coefFactor = 1;                                           // amount of the largest pile
};

// The 3D opening effect of one lootbox type: the box clip, glow, god rays, a fading inner light, and the
// reveal of an opened content (a sprite by amount, the type's name and the amount).
class Loot_Box_FX : public engine::MonoBehaviour {
public:
    static constexpr const char* Clip = "Take 001";

    Loot_Box_FX() = default;
    Loot_Box_FX(const Loot_Box_FX&) = default;

    void Start() override;

    void Reset(bool stopAnimation);
    void Open(bool playAnimation);
    void ShowContent(const LootboxContent& content);
    void CollectConent();
    // The sprite index the amount shows among count sprites of a source with that factor.
    static int SpriteIndex(int amount, int coefFactor, int count);

    engine::Ref<engine::GameObject> lootBoxAnim;
    engine::Ref<engine::GameObject> lootBoxFX;
    engine::Ref<engine::GameObject> godRays;
    engine::Ref<engine::GameObject> buildupGlow;
    engine::Ref<engine::Light> insideLight;
    float fadeStart = 5.0f;
    float fadeEnd = 0.0f;
    float fadeTime = 1.8f;
    std::vector<LootboxContentViewSource> ContentSources;
    engine::Ref<engine::Transform> ContentRootObject;
    engine::Ref<engine::TextGraphic> ContentTypeText;
    engine::Ref<engine::TextGraphic> ContentAmountText;
    engine::Ref<engine::Image> ContentViewImage;

private:
    engine::Routine OpenBox(bool playAnimation);
    engine::Routine FadeLight();

    float t = 0.0f;
    std::optional<engine::Vector3> ContentRootObjectInitialPosition;
    std::optional<engine::Quaternion> ContentRootObjectInitialRotation;
    std::optional<engine::Vector3> ContentRootObjectInitialScale;
};

}  // namespace mx
