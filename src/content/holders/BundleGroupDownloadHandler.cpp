/*
 * Follows the download queue's bus messages for a set of load groups and raises its own events
 * from them. AddAllListeners reports the present state and then subscribes; a completion in one of
 * the groups restarts a delayed check, which announces the end only if the queue holds nothing of
 * them by then. The queue is asked afresh each time, so no count is kept here.
 */
#include "src/content/holders/BundleGroupDownloadHandler.h"

#include <algorithm>
#include <span>

#include "engine/core/Waits.h"
#include "src/content/download/LoadersQueue.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

BundleGroupDownloadHandler::BundleGroupDownloadHandler(const BundleGroupDownloadHandler& other)
    : engine::MonoBehaviour(other),
      _loadGroups(other._loadGroups),
      OnAdd(other.OnAdd),
      OnCompleted(other.OnCompleted),
      OnImmediateCompleted(other.OnImmediateCompleted),
      _onRealCompleted(other._onRealCompleted) {}

void BundleGroupDownloadHandler::OnEnable() {
    AddAllListeners();
}

void BundleGroupDownloadHandler::OnDisable() {
    if (!_isAddListeners) return;
    _isAddListeners = false;
    EventManager::Instance().RemoveListener<QueueItemAdd>(this, &BundleGroupDownloadHandler::OnItemAdd);
    EventManager::Instance().RemoveListener<QueueItemComplete>(this, &BundleGroupDownloadHandler::OnItemComplete);
}

void BundleGroupDownloadHandler::AddAllListeners() {
    // With no groups the flag stays false, so a call after SetLoadGroups can still start the
    // listening.
    if (_isAddListeners || _loadGroups.empty()) return;
    _isAddListeners = true;
    if (QueuedOfGroups() > 0) {
        OnAdd.Invoke();
    } else {
        // Only OnCompleted reports this initial empty state; OnRealCompleted comes from
        // CompleteCheck alone.
        OnCompleted.Invoke();
    }
    EventManager::Instance().AddListener<QueueItemAdd>(this, &BundleGroupDownloadHandler::OnItemAdd);
    EventManager::Instance().AddListener<QueueItemComplete>(this, &BundleGroupDownloadHandler::OnItemComplete);
}

bool BundleGroupDownloadHandler::Belongs(const std::string& loadGroup) const {
    return std::find(_loadGroups.begin(), _loadGroups.end(), loadGroup) != _loadGroups.end();
}

int BundleGroupDownloadHandler::QueuedOfGroups() const {
    const LoadersQueue* queue = LoadersQueue::Instance();
    // Without a queue instance the answer is 0, so the groups count as finished.
    return queue != nullptr ? queue->CountOfGroup(std::span<const std::string>(_loadGroups)) : 0;
}

void BundleGroupDownloadHandler::OnItemAdd(const QueueItemAdd& event) {
    if (Belongs(event.LoadGroup)) OnAdd.Invoke();
}

void BundleGroupDownloadHandler::OnItemComplete(const QueueItemComplete& event) {
    if (!Belongs(event.LoadGroup)) return;
    if (QueuedOfGroups() == 0) OnImmediateCompleted.Invoke();
    // Completions at 0, 0.1 and 0.2 s leave a single check, at about 0.5 s.
    if (_completeCheckHandler) StopCoroutine(_completeCheckHandler);
    _completeCheckHandler = StartCoroutine(CompleteCheck());
}

engine::Routine BundleGroupDownloadHandler::CompleteCheck() {
    co_await engine::WaitForSeconds(CompleteCheckDelay);
    // Cleared before the events, so a completion that arrives during them starts a new check
    // without stopping this routine.
    _completeCheckHandler = engine::Coroutine();
    if (QueuedOfGroups() != 0) co_return;
    OnCompleted.Invoke();
    _onRealCompleted.Invoke();
}

}  // namespace mx
