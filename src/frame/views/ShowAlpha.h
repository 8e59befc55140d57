#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace mx {

// Fades a canvas group in or out over TimeMax seconds.
class ShowAlpha : public engine::MonoBehaviour {
public:
    ShowAlpha() = default;
    ShowAlpha(const ShowAlpha&) = default;

    float _timeLeft = 0.0f;
    float _alphaActiveSign = -1.0f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;  // its own when not set
    float TimeMax = 0.6f;

    void SetActive(bool active);
    // Jumps to shown or hidden; the opacity follows in the next frame.
    void SetActiveImmediately(bool active);

    void Start() override;
    void Update() override;
};

}  // namespace mx
