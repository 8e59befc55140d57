/*
 * Turns queue events into a bar position, a counter and a speed text for the chosen load groups.
 * Events of other groups are dropped; the rest change the counts or pass through SetProgress,
 * which decides whether the bar advances or starts over. When the bar reports that it has filled,
 * a short coroutine waits and then empties it. New progress can arrive during that wait, so the
 * coroutine handle and the bar's target are checked again at each stage.
 */
#include "src/content/holders/UIBundleLoader.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Waits.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/ui/IProgressBar.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

void UIBundleLoader::SetLoadGroups(std::vector<std::string> loadGroups) {
    _loadGroups = std::move(loadGroups);
    ResetProgress();
}

void UIBundleLoader::ResetProgress() {
    _downloadsCompleted = 0;
    const LoadersQueue* queue = LoadersQueue::Instance();
    _downloadsCount = queue != nullptr ? queue->CountOfGroup(std::span<const std::string>(_loadGroups)) : 0;
    // A finish still waiting from the earlier count could otherwise empty the bar during the new
    // one.
    StopFinish();
    if (IProgressBar* bar = Bar()) bar->Reset();
    ShowCounter();
}

void UIBundleLoader::OnEnable() {
    ResetProgress();
    // The counts restart at every enable, but the listeners are added once until OnDisable removes
    // them.
    if (_listening) return;
    _listening = true;
    EventManager& bus = EventManager::Instance();
    bus.AddListener<QueueItemProgressChange>(this, &UIBundleLoader::OnProgress);
    bus.AddListener<QueueItemAdd>(this, &UIBundleLoader::OnAdd);
    bus.AddListener<QueueItemComplete>(this, &UIBundleLoader::OnComplete);
    // Remembered so that OnDisable unsubscribes from this same bar even if _progressSlider is set
    // to another one meanwhile.
    _listenedBar = _progressSlider;
    if (IProgressBar* bar = Bar()) bar->Finished().Add(this, &UIBundleLoader::OnBarFinished);
}

void UIBundleLoader::OnDisable() {
    if (!_listening) return;
    _listening = false;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<QueueItemProgressChange>(this, &UIBundleLoader::OnProgress);
    bus.RemoveListener<QueueItemAdd>(this, &UIBundleLoader::OnAdd);
    bus.RemoveListener<QueueItemComplete>(this, &UIBundleLoader::OnComplete);
    if (auto* bar = dynamic_cast<IProgressBar*>(_listenedBar.Get()))
        bar->Finished().Remove(this, &UIBundleLoader::OnBarFinished);
    _listenedBar.Reset();
}

bool UIBundleLoader::Belongs(const std::string& loadGroup) const {
    return std::find(_loadGroups.begin(), _loadGroups.end(), loadGroup) != _loadGroups.end();
}

// Null when the slider is unset, gone or not an IProgressBar; callers check for it and carry on
// without a bar.
IProgressBar* UIBundleLoader::Bar() const {
    return dynamic_cast<IProgressBar*>(_progressSlider.Get());
}

void UIBundleLoader::ShowCounter() {
    if (engine::Text* view = _downloadsCountView.Get()) {
        view->set_text(std::to_string(_downloadsCompleted) + " / " + std::to_string(_downloadsCount));
    }
}

void UIBundleLoader::OnAdd(const QueueItemAdd& event) {
    if (!Belongs(event.LoadGroup)) return;
    // An item queued later raises the total: "1 / 3" becomes "1 / 4".
    ++_downloadsCount;
    ShowCounter();
}

void UIBundleLoader::OnComplete(const QueueItemComplete& event) {
    if (!Belongs(event.LoadGroup)) return;
    ++_downloadsCompleted;
    ShowCounter();
    // Fills the bar whatever the last progress report was; the end of that move leads to
    // OnBarFinished.
    if (IProgressBar* bar = Bar()) SetProgress(bar->Max());
}

void UIBundleLoader::OnProgress(const QueueItemProgressChange& event) {
    if (!Belongs(event.LoadGroup)) return;
    SetProgress(event.Progress);
    if (engine::Text* speed = _downloadSpeedView.Get()) speed->set_text(event.BytesPerSecondFormatted);
}

void UIBundleLoader::SetProgress(float progress) {
    IProgressBar* bar = Bar();
    if (bar == nullptr) return;
    // With the target at 70, a report of 20 resets the bar and is not shown itself; a following 25
    // becomes the target. With the target at 100 and the bar still at 60, a 0 is ignored but a 5
    // resets it.
    if (progress < bar->Target()) {
        // A full bar still filling ignores the next item's first 0; otherwise a lower report is a
        // new item: back to 0, and its next report moves the bar.
        const bool filling = engine::Mathf::Approximately(bar->Target(), bar->Max()) && bar->Current() < bar->Max();
        if (progress == 0.0f && filling) return;
        bar->Reset();
        StopFinish();
        return;
    }
    bar->set_Target(progress);
}

void UIBundleLoader::OnBarFinished() {
    IProgressBar* bar = Bar();
    // The bar also finishes moves that stop part way, such as at 40 of 100; only a full bar starts
    // the delayed emptying.
    if (bar == nullptr || !engine::Mathf::Approximately(bar->Target(), bar->Max())) return;
    StopFinish();
    _progressFinishHandler = StartCoroutine(ProgressFinish());
}

engine::Routine UIBundleLoader::ProgressFinish() {
    co_await engine::WaitForSeconds(FinishDelay);
    // Cleared before SetProgress, which can reach StopFinish: with the handle still set, the
    // coroutine would stop itself before clearing the speed text.
    _progressFinishHandler = engine::Coroutine();
    IProgressBar* bar = Bar();
    // A new item may have moved the target during the wait, and its progress must not be wiped.
    if (bar == nullptr || !engine::Mathf::Approximately(bar->Target(), bar->Max())) co_return;
    SetProgress(0.0f);
    if (engine::Text* speed = _downloadSpeedView.Get()) speed->set_text(std::string());
}

void UIBundleLoader::StopFinish() {
    if (_progressFinishHandler) StopCoroutine(_progressFinishHandler);
    _progressFinishHandler = engine::Coroutine();
}

}  // namespace mx
