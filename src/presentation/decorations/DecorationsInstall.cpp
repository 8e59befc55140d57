#include "src/presentation/decorations/DecorationsInstall.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/presentation/decorations/AwaitReadyClouds.h"
#include "src/presentation/decorations/UIAvatarLightRotate.h"
#include "src/replays/search/IAvatarLight.h"

namespace mx {

namespace {

// Each 50 degree turn of a light takes this long: a slow shimmer, not a spin.
constexpr float kAvatarLightTurnSeconds = 4.0f;

}  // namespace

void DecorationsInstall::Install() {
    AwaitReadyClouds::Install();
    IAvatarLight::BindMaker([](engine::Image& light) {
        auto* rotate = light.gameObject()->AddComponent<UIAvatarLightRotate>();
        rotate->image = &light;
        rotate->rotationDuration = kAvatarLightTurnSeconds;
    });
}

}  // namespace mx
