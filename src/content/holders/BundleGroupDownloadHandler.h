#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "src/frame/order/IBundleGroupCompletion.h"

namespace mx {

class QueueItemAdd;
class QueueItemComplete;

// Turns the queue's events for a set of load groups into scene events: OnAdd when an item of them is
// queued; at a completion of one of them with none left, OnImmediateCompleted at once and, 0.3 s
// later when still none is queued, OnCompleted then OnRealCompleted. The start-game order waits for
// the main group's OnRealCompleted; the division cards use one each. Only completions of its own
// groups start or restart the check, so a foreign group finishing cannot swallow it. Listens from
// AddAllListeners until disabled. Main thread only.
class BundleGroupDownloadHandler : public engine::MonoBehaviour, public IBundleGroupCompletion {
public:
    static constexpr float CompleteCheckDelay = 0.3f;

    BundleGroupDownloadHandler() = default;
    // A copy keeps the groups and the scene events' listeners, not the listening state.
    BundleGroupDownloadHandler(const BundleGroupDownloadHandler& other);

    bool _isAddListeners = false;
    std::vector<std::string> _loadGroups;
    engine::Event<> OnAdd;
    engine::Event<> OnCompleted;
    engine::Event<> OnImmediateCompleted;

    engine::Event<>& OnRealCompleted() override { return _onRealCompleted; }

    // Starts listening (once, and only with at least one group): OnAdd when something of its groups
    // is queued now, else OnCompleted.
    void AddAllListeners();
    void SetLoadGroups(std::vector<std::string> loadGroups) { _loadGroups = std::move(loadGroups); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Belongs(const std::string& loadGroup) const;
    int QueuedOfGroups() const;
    void OnItemAdd(const QueueItemAdd& event);
    void OnItemComplete(const QueueItemComplete& event);
    engine::Routine CompleteCheck();

    engine::Event<> _onRealCompleted;
    engine::Coroutine _completeCheckHandler;
};

}  // namespace mx
