#pragma once

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace mx {

class IProgressBar;
class QueueItemAdd;
class QueueItemComplete;
class QueueItemProgressChange;

// A progress bar with a "completed / queued" counter and a speed text for a set of load groups. The
// bar follows each item's progress, fills at each completion and drops back to 0 shortly after.
// Listens to the queue only while enabled. Main thread only.
class UIBundleLoader : public engine::MonoBehaviour {
public:
    static constexpr float FinishDelay = 0.1f;

    int _downloadsCount = 0;
    int _downloadsCompleted = 0;
    engine::Ref<engine::Text> _downloadsCountView;
    engine::Ref<engine::Text> _downloadSpeedView;  // may be absent
    // A component that is an IProgressBar.
    engine::Ref<engine::MonoBehaviour> _progressSlider;
    std::vector<std::string> _loadGroups;

    void SetLoadGroups(std::vector<std::string> loadGroups);
    // Counts from now: nothing completed, the queued items of the groups to go, the bar at 0.
    void ResetProgress();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Belongs(const std::string& loadGroup) const;
    IProgressBar* Bar() const;
    void ShowCounter();
    void SetProgress(float progress);
    void OnAdd(const QueueItemAdd& event);
    void OnComplete(const QueueItemComplete& event);
    void OnProgress(const QueueItemProgressChange& event);
    void OnBarFinished();
    engine::Routine ProgressFinish();
    void StopFinish();

    engine::Coroutine _progressFinishHandler;
    engine::Ref<engine::MonoBehaviour> _listenedBar;
    bool _listening = false;
};

}  // namespace mx
