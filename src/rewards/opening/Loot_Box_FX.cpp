/*
 * Plays a loot box's opening and presents one content at a time. Open starts OpenBox, which runs
 * the box animation, switches the effects on and launches FadeLight beside itself. ShowContent
 * picks a sprite and raises the content, and CollectConent shrinks it away. Start records the
 * content root's pose, to which ShowContent returns before each new rise.
 */
#include "src/rewards/opening/Loot_Box_FX.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

namespace mx {

namespace {
void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    return go ? go->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void Loot_Box_FX::Start() {
    Reset(true);
    if (engine::Transform* root = ContentRootObject.Get()) {
        // A value already set is kept. ShowContent moves the root, so a pose read after it would
        // be a displaced one.
        if (!ContentRootObjectInitialPosition) ContentRootObjectInitialPosition = root->position();
        if (!ContentRootObjectInitialRotation) ContentRootObjectInitialRotation = root->rotation();
        if (!ContentRootObjectInitialScale) ContentRootObjectInitialScale = root->localScale();
    }
}

void Loot_Box_FX::Reset(bool stopAnimation) {
    Show(lootBoxFX, false);
    Show(godRays, false);
    Show(buildupGlow, false);
    if (!stopAnimation) return;
    if (engine::Animation* anim = AnimationOf(lootBoxAnim)) {
        if (engine::AnimationState* state = (*anim)[Clip]) {
            // Time 0 at speed 0 makes the Play below hold the clip's first pose; OpenBox has to
            // set the speed back to 1.
            state->set_time(0.0f);
            state->set_speed(0.0f);
        }
        anim->Play(Clip);
    }
}

void Loot_Box_FX::Open(bool playAnimation) {
    StartCoroutine(OpenBox(playAnimation));
}

engine::Routine Loot_Box_FX::OpenBox(bool playAnimation) {
    if (playAnimation) {
        if (engine::Animation* anim = AnimationOf(lootBoxAnim)) {
            if (engine::AnimationState* state = (*anim)[Clip]) state->set_speed(1.0f);
            anim->Play(Clip);
        }
    }
    Show(lootBoxFX, true);
    Show(buildupGlow, true);
    co_await engine::WaitForSeconds(0.25f);
    // The fade runs as its own coroutine, so the rays appear right away instead of after fadeTime.
    StartCoroutine(FadeLight());
    Show(godRays, true);
}

engine::Routine Loot_Box_FX::FadeLight() {
    // The elapsed time is a member, zeroed at the end so that the next fade starts anew. Halfway
    // through fadeTime the intensity is the mean of fadeStart and fadeEnd, and the min keeps a
    // long last tick from overshooting.
    while (t < fadeTime) {
        t += engine::Time::deltaTime();
        if (engine::Light* light = insideLight.Get()) {
            light->set_intensity(fadeStart + (fadeEnd - fadeStart) * std::min(1.0f, t / fadeTime));
        }
        co_await nullptr;
    }
    t = 0.0f;
}

// Maps the amount's share of coefFactor to a sprite. With 3 sprites and a factor of 100, an amount
// of 50 gives 0.5 * 3 = 1.5, so index 1, and 100 gives 3, cut to the last index 2. A factor of 0
// or less picks the last sprite; an empty list gives -1, which ShowContent checks.
int Loot_Box_FX::SpriteIndex(int amount, int coefFactor, int count) {
    if (count <= 0) return -1;
    const float ratio =
        coefFactor > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(coefFactor), 0.0f, 1.0f) : 1.0f;
    return std::min(static_cast<int>(ratio * static_cast<float>(count)), count - 1);
}

void Loot_Box_FX::ShowContent(const LootboxContent& content) {
    engine::Transform* root = ContentRootObject.Get();
    if (root != nullptr) {
        if (ContentRootObjectInitialPosition) root->set_position(*ContentRootObjectInitialPosition);
        if (ContentRootObjectInitialRotation) root->set_rotation(*ContentRootObjectInitialRotation);
        root->set_localScale({0.0f, 0.0f, 0.0f});
    }
    const LootboxContentViewSource* source = nullptr;
    for (const auto& s : ContentSources) {
        if (s.ContentType == content.LootboxContentType) {
            source = &s;
            break;
        }
    }
    if (source != nullptr) {
        const int index =
            SpriteIndex(content.Amount, source->coefFactor, static_cast<int>(source->ContentSprites.size()));
        if (engine::Image* image = ContentViewImage.Get(); image != nullptr && index >= 0) {
            image->set_sprite(source->ContentSprites[index]);
            image->SetNativeSize();
        }
        if (engine::TextGraphic* type = ContentTypeText.Get()) type->set_text(ToString(source->ContentType));
    }
    if (engine::TextGraphic* amount = ContentAmountText.Get()) amount->set_text(std::to_string(content.Amount));
    if (root != nullptr) {
        root->gameObject()->SetActive(true);
        // Both tweens last 1 s: the root rises 1.2 above its recorded height while it grows from
        // the zero scale set above.
        const float y = ContentRootObjectInitialPosition ? ContentRootObjectInitialPosition->y : root->position().y;
        engine::DOMoveY(root, y + 1.2f, 1.0f)->SetEase(engine::Ease::InQuint);
        engine::DOScale(root, 1.0f, 1.0f)->SetEase(engine::Ease::InQuint);
    }
}

void Loot_Box_FX::CollectConent() {
    engine::Transform* root = ContentRootObject.Get();
    if (root == nullptr) return;
    engine::Ref<engine::Transform> held(root);
    // The object is switched off only after the shrink, and the reference is looked up again then
    // because the root may be gone by that time.
    engine::DOScale(root, 0.0f, 1.0f)->SetEase(engine::Ease::OutQuint)->OnComplete([held] {
        if (engine::Transform* r = held.Get()) r->gameObject()->SetActive(false);
    });
}

}  // namespace mx
