#pragma once
// The light behind an avatar: each time it is shown it starts at a random angle, fades in and turns
// slowly without end; hiding it stops the turn.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "src/frame/ui/UIAnimationBase.h"

namespace mx {

class UIAvatarLightRotate final : public UIAnimationBase {
public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float DegreesPerTurn = 50.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Do() override;
    void Stop() override;

    engine::Ref<engine::Graphic> image;
    float direction = 1.0f;
    float rotationDuration = 4.0f;

private:
    float _alpha = 1.0f;
};

}  // namespace mx
