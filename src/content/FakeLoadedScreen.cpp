/*
 * Shows and hides a full-screen cover, with SetActive keeping the object, the alpha and the flag
 * in step. Awake records the component in a static reference that OnDestroy clears. Hiding runs in
 * coroutines, either on a timer begun in Start or through a crossfade on request.
 */
#include "src/content/FakeLoadedScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Waits.h"
#include "src/content/ISceneCrossfade.h"
#include "src/content/Loader.h"

namespace mx {
namespace {

ISceneCrossfade* FindCrossfade() {
    for (engine::MonoBehaviour* component : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (auto* crossfade = dynamic_cast<ISceneCrossfade*>(component)) return crossfade;
    }
    return nullptr;
}

}  // namespace

FakeLoadedScreen* FakeLoadedScreen::Instance() {
    // The reference is set only in Awake, so a cover that has not woken yet is left to the search.
    if (FakeLoadedScreen* recorded = _instance.Get()) return recorded;
    return engine::Object::FindObjectOfType<FakeLoadedScreen>(true);
}

void FakeLoadedScreen::Awake() {
    _instance = this;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->set_alpha(1.0f);
}

void FakeLoadedScreen::Start() {
    if (!_offAutoDisable) StartCoroutine(AutoDisable());
}

void FakeLoadedScreen::OnDestroy() {
    // Another cover may have recorded itself since; its record must survive this one's end.
    if (_instance.Get() == this) _instance.Reset();
}

engine::Routine FakeLoadedScreen::AutoDisable() {
    co_await engine::WaitForSeconds(_fakeScreen);
    // The scene is checked after the wait, so the scene active at that moment decides.
    if (engine::SceneManager::GetActiveScene().name() == Loader::MenuScene) SetActive(false);
}

void FakeLoadedScreen::SetActive(bool value) {
    gameObject()->SetActive(value);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->set_alpha(value ? 1.0f : 0.0f);
    _isActive = value;
}

void FakeLoadedScreen::DisableWithCrossfade() {
    StartCoroutine(CrossfadeRoutine());
}

engine::Routine FakeLoadedScreen::CrossfadeRoutine() {
    if (FindCrossfade() == nullptr) co_return;
    FindCrossfade()->Fade(0.0f, {});
    co_await engine::WaitForSeconds(1.5f);
    // Looked up again: the crossfade may have gone with its scene meanwhile.
    ISceneCrossfade* crossfade = FindCrossfade();
    // No wait follows the hiding, so the fade-out starts in the same step in which this object
    // goes inactive.
    SetActive(false);
    if (crossfade != nullptr) crossfade->UnFade(2.0f, {});
}

}  // namespace mx
