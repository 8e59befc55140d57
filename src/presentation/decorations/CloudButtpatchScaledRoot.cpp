/*
 * Grows and shrinks a cloud by moving one factor between 0 and 1 and passing it through a curve
 * into the scale. Start schedules the growth, and HideButtpatchCloud stops whatever is running and
 * heads back to 0.
 */
#include "src/presentation/decorations/CloudButtpatchScaledRoot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"

namespace mx {

namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

CloudButtpatchScaledRoot::CloudButtpatchScaledRoot() : _showHideCurve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

void CloudButtpatchScaledRoot::Start() {
    _factor = 0.0f;
    ApplyScale();
    // A hide that came before Start wins: the cloud stays at factor 0.
    if (!_hidden) StartCoroutine(ShowAfterOffset());
}

void CloudButtpatchScaledRoot::HideButtpatchCloud() {
    _hidden = true;
    // Ends a waiting or half-done growth, which would otherwise pull the factor against the
    // shrinking.
    StopAllCoroutines();
    if (enabled() && gameObject()->activeInHierarchy()) {
        StartCoroutine(ScaleTo(0.0f));
    } else {
        // Nothing runs on a switched-off cloud: it is simply gone.
        _factor = 0.0f;
        ApplyScale();
    }
}

engine::Routine CloudButtpatchScaledRoot::ShowAfterOffset() {
    co_await engine::WaitForSeconds(_startShowOffsetTime);
    co_await StartCoroutine(ScaleTo(1.0f));
}

engine::Routine CloudButtpatchScaledRoot::ScaleTo(float target) {
    // With 0.7 seconds, a frame of 0.035 moves the factor by 0.05, so a full change takes about 20
    // frames and one from halfway about 10.
    while (std::fabs(target - _factor) > kCloseEnough) {
        // A zero or broken duration pops at once instead of never arriving.
        const float step = _showHideDuration > 0.0f ? engine::Time::deltaTime() / _showHideDuration : 1.0f;
        _factor = engine::Mathf::MoveTowards(_factor, target, step);
        co_await engine::NextFrame{};
        ApplyScale();
    }
}

void CloudButtpatchScaledRoot::ApplyScale() {
    const float s = _showHideCurve.Evaluate(_factor);
    transform()->set_localScale({s, s, s});
}

}  // namespace mx
