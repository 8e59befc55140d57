/*
 * Hands extra end texts to the scenario manager while the first tutorials are not completed, then
 * drives two pictures from the active state of the first and last text. Showed2010 appears with
 * the first text; when that text goes, it shrinks away and Showed1975 takes its place until the
 * last text goes.
 */
#include "src/levels/tutorial/first/FirstTutorial7Setup.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/content/Loader.h"
#include "src/levels/tutorial/first/TutorialScenarioManager1.h"

namespace mx {

void FirstTutorial7Setup::Start() {
    if (engine::GameObject* old = Showed1975.Get()) old->SetActive(false);
    const Loader* loader = Loader::Instance();
    const bool done = loader != nullptr && loader->IsFirstTutorialsCompleted();
    TutorialScenarioManager1* manager = _scenarioManager1.Get();
    // A missing loader counts as not completed. The empty check also protects front and back in
    // Update, which runs only once _added is set.
    if (done || ExternalEndText.empty() || manager == nullptr) return;
    manager->AddEndText(ExternalEndText);
    _added = true;
}

void FirstTutorial7Setup::Update() {
    if (!_added) return;
    const engine::GameObject* first = ExternalEndText.front().Get();
    const engine::GameObject* last = ExternalEndText.back().Get();
    const bool firstShown = first != nullptr && first->activeSelf();
    const bool lastShown = last != nullptr && last->activeSelf();
    // Compared with the state of the previous frame, so each change acts once.
    if (firstShown && !_firstShown) {
        if (engine::GameObject* picture = Showed2010.Get()) picture->SetActive(true);
    } else if (!firstShown && _firstShown) {
        StartCoroutine(Shrink(Showed2010, Showed1975));
    }
    if (!lastShown && _lastShown) StartCoroutine(Shrink(Showed1975, {}));
    _firstShown = firstShown;
    _lastShown = lastShown;
}

// The references are taken by value because the coroutine outlives the call that started it.
engine::Routine FirstTutorial7Setup::Shrink(engine::Ref<engine::GameObject> picture,
                                            engine::Ref<engine::GameObject> then) {
    engine::GameObject* go = picture.Get();
    if (go == nullptr) co_return;
    const engine::Vector3 from = go->transform()->localScale();
    for (float t = 0.0f; t < 0.3f;) {
        co_await engine::NextFrame{};
        // Fetched again after each wait, as the object may be destroyed between frames.
        if ((go = picture.Get()) == nullptr) co_return;
        t += engine::Time::deltaTime();
        // Halfway, at t = 0.15, the scale is half; a last step to 0.35 would go negative, so it is
        // held at 0.
        go->transform()->set_localScale(from * std::max(0.0f, 1.0f - t / 0.3f));
    }
    if ((go = picture.Get()) != nullptr) {
        go->SetActive(false);
        // Restored once hidden, so the picture has its full size when next shown.
        go->transform()->set_localScale(from);
    }
    if (engine::GameObject* next = then.Get()) next->SetActive(true);
}

}  // namespace mx
