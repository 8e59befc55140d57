/*
 * Fades one canvas group frame by frame, looking its Ref up again after each wait because the
 * group may be gone by then.
 */
#include "src/levels/tutorial/TutorialFade.h"

#include "engine/core/Time.h"

namespace mx {

engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float target, float duration) {
    engine::CanvasGroup* g = group.Get();
    if (g == nullptr) co_return;
    const float from = g->alpha();
    float t = 0.0f;
    while (t < duration) {
        co_await engine::NextFrame{};
        g = group.Get();
        if (g == nullptr) co_return;
        t += engine::Time::deltaTime();
        const float k = duration > 0.0f ? t / duration : 1.0f;
        const float u = 1.0f - (k > 1.0f ? 1.0f : k);
        // Halfway, u is 0.5 and eased is 0.96875.
        const float eased = 1.0f - u * u * u * u * u;
        g->set_alpha(from + (target - from) * eased);
    }
    // A zero duration skips the loop and sets the target at once.
    if ((g = group.Get()) != nullptr) g->set_alpha(target);
}

}  // namespace mx
