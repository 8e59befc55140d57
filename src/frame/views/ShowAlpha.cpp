/*
 * Moves a fade clock up or down each frame and shows it as opacity, so reversing mid-fade
 * continues from the current opacity.
 */
#include "src/frame/views/ShowAlpha.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace mx {

void ShowAlpha::Start() {
    if (!CanvasGroup) CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void ShowAlpha::SetActive(bool active) {
    _alphaActiveSign = active ? 1.0f : -1.0f;
}

void ShowAlpha::SetActiveImmediately(bool active) {
    SetActive(active);
    _timeLeft = active ? TimeMax : 0.0f;
}

void ShowAlpha::Update() {
    engine::CanvasGroup* group = CanvasGroup.Get();
    // A TimeMax of zero would divide by zero below.
    if (group == nullptr || TimeMax <= 0.0f) return;
    _timeLeft = std::clamp(_timeLeft + _alphaActiveSign * engine::Time::deltaTime(), 0.0f, TimeMax);
    // With TimeMax 0.6, a clock at 0.3 gives opacity 0.5.
    group->set_alpha(_timeLeft / TimeMax);
}

}  // namespace mx
