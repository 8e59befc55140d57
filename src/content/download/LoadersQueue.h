#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/content/download/ServerLoader.h"
#include "src/frame/Singleton.h"

namespace mx {

class QueueItemAdd;
class QueueItemComplete;
class QueueItemProgressChange;
class QueueItemsCompleteAll;

// The application-wide queue of content downloads. Items (server loaders) are started one at a time
// at the head of the group order ("main1" before "main2" before "main3", queue order within a group;
// with no main item, the first item of any group). A failed item goes back to the end of the queue for
// as long as it stays relevant and is started again after a delay that doubles with each failure
// (kFirstRetryDelay, 2x, 4x...); after kMaxDownloadFailures failures in a row it is given up: logged,
// reported through ItemGaveUp and announced as complete, so whoever waits on its group goes on with
// the copy it has. A reload (KillDropAsync) retries at once. Changes are announced on the bus (QueueItemAdd,
// QueueItemComplete, QueueItemProgressChange); a queue that raised none of them for 20 s of game time
// pauses itself and raises QueueItemsProgressFreeze. On the first menu entry of a run (after the first
// tutorials) it moves the start-game order to UpdateBundles and queues the automatic loaders.
//
//   LoadersQueue::Instance()->Add(loader);          // a holder whose file is out of date
//   LoadersQueue::Instance()->Resume();             // after a freeze, or after queueing a group
//   LoadersQueue::Instance()->KillDropAsync();      // the reload button after a freeze
//
// Kept across scene loads (created on first use). Main thread only.
class LoadersQueue : public Singleton<LoadersQueue> {
public:
    using ServerLoader = ServerLoaders::ServerLoader;

    static constexpr const char* MenuScene = "_MenuScene_fixShirtPant";
    // A file the server keeps refusing (a 404) is asked for this many times, not once a frame for ever.
    // The delays (0.5 + 1 + 2 + 4 s) end well inside the freeze watchdog's 20 s.
    static constexpr int kMaxDownloadFailures = 5;
    static constexpr float kFirstRetryDelay = 0.5f;

    LoadersQueue() = default;
    // A copy keeps the settings only (a scene copy may carry its own freeze delay).
    LoadersQueue(const LoadersQueue& other);

    bool _isGameUpdateChecked = false;
    std::vector<std::shared_ptr<ServerLoader>> _loadFromMenu;
    std::vector<std::shared_ptr<ServerLoader>> _loaders;
    float _lastChange = -1.0f;
    float _cancellationDelay = 20.0f;
    bool IsDebug = false;
    bool IsPause = false;
    // Raised with an item that failed kMaxDownloadFailures times and left the queue.
    engine::Event<const ServerLoader&> ItemGaveUp;

    int QueueCount() const { return static_cast<int>(_loaders.size()); }

    // Ignores a null or unnamed loader, one whose name would leave the content folder, and one whose
    // name and group are already queued.
    void Add(std::shared_ptr<ServerLoader> loader);
    // After a catalogue sync: drops the queued items matching an entry (by name and group) that are
    // downloading right now. Items is any range of entries (or pointers to them) with Name and LoadGroup.
    template <class Items>
    void RemoveRange(const Items& items) {
        std::vector<std::pair<std::string, std::string>> keys;
        for (const auto& item : items) {
            const auto& entry = Deref(item);
            keys.emplace_back(entry.Name, entry.LoadGroup);
        }
        RemoveDownloading(keys);
    }
    void RemoveDownloading(const std::vector<std::pair<std::string, std::string>>& nameAndGroup);

    int CountOfGroup(const std::string& loadGroup) const;
    // A group listed twice counts twice.
    int CountOfGroup(std::span<const std::string> loadGroups) const;
    bool Contains(const std::string& loaderName, const std::string& loadGroup) const;
    std::int64_t GetSize(const std::string& loadGroup) const;
    int GetLoadCount(const std::string& loadGroup) const { return CountOfGroup(loadGroup); }

    // A running download goes on.
    void Pause() { IsPause = true; }
    void Resume();
    void Changed();
    // Starts the item unless it is null or already downloading; it need not be queued.
    void Download(const std::shared_ptr<ServerLoader>& loader);
    void DelayDownload(float delay, std::function<void()> callback);
    // The reload after a freeze: unpauses, restarts the freeze clock, discards the file-store client and
    // cancels the downloads that were running, which then retry at the end of the queue.
    void KillDropAsync();
    // Stops every load and empties the queue, raising nothing.
    void EmergencyStop();

    void AddLoadedFromMenu(std::shared_ptr<ServerLoader> loader) { _loadFromMenu.push_back(std::move(loader)); }
    void ClearLoadFromMenu() { _loadFromMenu.clear(); }
    void MenuSceneLoad();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class T>
    static const T& Deref(const T& item) {
        return item;
    }
    template <class T>
    static const T& Deref(const T* item) {
        return *item;
    }
    template <class T>
    static const T& Deref(const std::shared_ptr<T>& item) {
        return *item;
    }

    void CheckNextDownloadable();
    void DownloadComplete(ServerLoader& loader);
    void DownloadError(ServerLoader& loader);
    engine::Routine ErrorRoutine(std::shared_ptr<ServerLoader> loader);
    engine::Routine DelayRoutine(float delay, std::function<void()> callback);
    bool IsQueued(const ServerLoader* loader) const;
    bool WaitsForRetry(const ServerLoader* loader) const;
    void GiveUp(const std::shared_ptr<ServerLoader>& loader);
    // Drops the retry records of items no longer queued.
    void ForgetRetries();
    void Touch();

    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnItemAdd(const QueueItemAdd& event);
    void OnItemComplete(const QueueItemComplete& event);
    void OnItemProgress(const QueueItemProgressChange& event);
    void OnCompleteAll(const QueueItemsCompleteAll& event);

    struct RetryState {
        int failures = 0;
        float notBefore = 0.0f;
    };
    std::unordered_map<const ServerLoader*, RetryState> _retries;
    // Items whose next error is the reload's own cancellation: retried at once and not counted.
    std::unordered_set<const ServerLoader*> _reloading;
};

}  // namespace mx
