/*
 * Drives the opacity of one black image that covers the screen. Fade and UnFade both go through
 * FadeTo, which stops the running tween and then either sets the end alpha at once or starts Tween
 * as a coroutine. The image's own alpha is the sole record of progress, so a new tween starts
 * wherever the last one stopped. The callback of a fade that is replaced midway is dropped with
 * its coroutine.
 */
#include "src/presentation/camera/CinematicCrossfade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mx {

CinematicCrossfade* CinematicCrossfade::Build() {
    engine::GameObject* root = engine::GameObject::Create("CinematicCrossfade");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->set_renderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->set_sortingOrder(1000);  // over the race interface and the popups
    auto* crossfade = root->AddComponent<CinematicCrossfade>();
    crossfade->_image = AddImage(*root, "Image");
    return crossfade;
}

engine::Image* CinematicCrossfade::AddImage(engine::GameObject& canvas, const std::string& name) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, canvas.transform());
    // Anchors in opposite corners with no extra size keep the image as large as its canvas at any
    // resolution.
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_sizeDelta({0.0f, 0.0f});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The image covers the screen even while clear, so it must let input through to the interface
    // below it.
    image->set_raycastTarget(false);
    return image;
}

CinematicCrossfade* CinematicCrossfade::Find() {
    return engine::Object::FindObjectOfType<CinematicCrossfade>();
}

float CinematicCrossfade::Alpha() const {
    const engine::Image* image = _image.Get();
    return image != nullptr ? image->color().a : 0.0f;
}

void CinematicCrossfade::SetAlpha(float alpha) {
    if (engine::Image* image = _image.Get()) {
        engine::Color c = image->color();
        c.a = engine::Mathf::Clamp01(alpha);
        image->set_color(c);
    }
}

void CinematicCrossfade::Fade(float duration, std::function<void()> callback) {
    FadeTo(1.0f, duration, std::move(callback));
}

void CinematicCrossfade::UnFade(float duration, std::function<void()> callback) {
    FadeTo(0.0f, duration, std::move(callback));
}

void CinematicCrossfade::FadeTo(float alpha, float duration, std::function<void()> callback) {
    if (_running.isRunning()) StopCoroutine(_running);
    _running = {};
    // An inactive object cannot run a coroutine, so the end state is set here. The callback then
    // runs before the caller's own call returns.
    if (!isActiveAndEnabled() || duration <= 0.0f) {
        SetAlpha(alpha);
        if (callback) callback();
        return;
    }
    _running = StartCoroutine(Tween(alpha, duration, std::move(callback)));
}

engine::Routine CinematicCrossfade::Tween(float to, float duration, std::function<void()> callback) {
    const float from = Alpha();
    float t = 0.0f;
    // Fading from 0.4 to 1 over 0.5 s, the alpha is 0.64 at t = 0.2. The last frame usually
    // overshoots the duration, so the exact end value is set after the loop.
    while (t < duration) {
        co_await nullptr;
        t += engine::Time::deltaTime();
        SetAlpha(engine::Mathf::Lerp(from, to, t / duration));
    }
    SetAlpha(to);
    if (callback) callback();
}

}  // namespace mx
