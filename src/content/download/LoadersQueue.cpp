/*
 * Keeps the list of pending loaders, picks which one to start and reacts to its success or error.
 * Add subscribes to a loader and queues it, CheckNextDownloadable starts the best candidate, and
 * DownloadComplete or ErrorRoutine removes or requeues it before the next choice. Retry records
 * and reload marks are keyed by loader address and must be dropped when an item leaves the queue.
 * The queue also listens to its own bus events to restart the freeze clock that Update watches,
 * with -1 in _lastChange meaning the clock is off.
 */
#include "src/content/download/LoadersQueue.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/storage/SafePath.h"
#include "src/content/download/FileStoreClient.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"

namespace mx {
namespace {

constexpr std::array<const char*, 3> kMainGroups = {"main1", "main2", "main3"};

// Gives the position in kMainGroups, where lower goes first: "main2" gives 1. Other groups give
// -1.
int MainGroupRank(const std::string& group) {
    for (std::size_t i = 0; i < kMainGroups.size(); ++i) {
        if (group == kMainGroups[i]) return static_cast<int>(i);
    }
    return -1;
}

// The queue's progress relay on a loader: keyed, so adding it again replaces rather than doubles it.
engine::Delegate<void(const TransferProgressReport&)> ProgressRelay(LoadersQueue* queue, std::string group) {
    return engine::Delegate<void(const TransferProgressReport&)>::Keyed(
        queue, "LoadersQueue.progress", [group = std::move(group)](const TransferProgressReport& report) {
            EventManager::Instance().Invoke(
                QueueItemProgressChange(group, report.progress, report.bytesPerSecondFormatted));
        });
}

void ChangeOrder(OrderActions::Conditions state) {
    if (OrderActions* order = OrderActions::Instance()) order->StartGameState.ChangeState(state);
}

}  // namespace

LoadersQueue::LoadersQueue(const LoadersQueue& other)
    : Singleton<LoadersQueue>(other), _cancellationDelay(other._cancellationDelay) {}

void LoadersQueue::OnEnable() {
    auto& bus = EventManager::Instance();
    bus.AddListener<QueueItemAdd>(this, &LoadersQueue::OnItemAdd);
    bus.AddListener<QueueItemComplete>(this, &LoadersQueue::OnItemComplete);
    bus.AddListener<QueueItemProgressChange>(this, &LoadersQueue::OnItemProgress);
    bus.AddListener<QueueItemsCompleteAll>(this, &LoadersQueue::OnCompleteAll);
    engine::SceneManager::sceneLoaded.Add(this, &LoadersQueue::OnSceneLoaded);
}

void LoadersQueue::OnDisable() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener<QueueItemAdd>(this, &LoadersQueue::OnItemAdd);
    bus.RemoveListener<QueueItemComplete>(this, &LoadersQueue::OnItemComplete);
    bus.RemoveListener<QueueItemProgressChange>(this, &LoadersQueue::OnItemProgress);
    bus.RemoveListener<QueueItemsCompleteAll>(this, &LoadersQueue::OnCompleteAll);
    engine::SceneManager::sceneLoaded.Remove(this, &LoadersQueue::OnSceneLoaded);
}

void LoadersQueue::Touch() {
    _lastChange = engine::Time::time();
}
void LoadersQueue::OnItemAdd(const QueueItemAdd&) {
    Touch();
}
void LoadersQueue::OnItemComplete(const QueueItemComplete&) {
    Touch();
}
void LoadersQueue::OnItemProgress(const QueueItemProgressChange&) {
    Touch();
}
void LoadersQueue::OnCompleteAll(const QueueItemsCompleteAll&) {
    // Switches off the freeze check in Update until the next Touch or reload sets a real time.
    _lastChange = -1.0f;
}

// Compares addresses only and never dereferences the argument, so it can be asked about a loader
// that no longer exists.
bool LoadersQueue::IsQueued(const ServerLoader* loader) const {
    return std::any_of(_loaders.begin(), _loaders.end(), [loader](const auto& item) { return item.get() == loader; });
}

void LoadersQueue::Add(std::shared_ptr<ServerLoader> loader) {
    if (!loader || loader->LoaderName().empty()) return;
    // Names come from downloaded catalogues; one that is not a plain file name never becomes a path.
    if (!engine::storage::SafePath::IsSafeName(loader->LoaderName())) {
        engine::Debug::LogError("Download queue: refused an item whose name is not a plain file name");
        return;
    }
    if (Contains(loader->LoaderName(), loader->LoadGroup())) return;

    // Subscriptions are left in place when an item leaves the queue, so a loader that comes back
    // is unsubscribed first; otherwise one result would be handled twice.
    loader->DownloadSuccess.Remove(this, &LoadersQueue::DownloadComplete);
    loader->DownloadError.Remove(this, &LoadersQueue::DownloadError);
    loader->DownloadReported.Remove(ProgressRelay(this, loader->LoadGroup()));
    loader->DownloadSuccess.Add(this, &LoadersQueue::DownloadComplete);
    loader->DownloadError.Add(this, &LoadersQueue::DownloadError);
    loader->DownloadReported.Add(ProgressRelay(this, loader->LoadGroup()));

    // Copied before the loader is moved into the list, as the pointer is empty after that.
    const std::string group = loader->LoadGroup();
    _loaders.push_back(std::move(loader));
    EventManager::Instance().Invoke(QueueItemAdd(group));
    if (!IsPause) CheckNextDownloadable();
}

void LoadersQueue::CheckNextDownloadable() {
    ServerLoader* head = nullptr;
    // Starts one past the last rank, and the strict comparison below keeps the earliest item of
    // equal rank. For groups "extra", "main2", "main2", "main1" the ranks are -1, 1, 1, 0, so the
    // fourth item wins; without it, the second would.
    int bestRank = static_cast<int>(kMainGroups.size());
    for (const auto& item : _loaders) {
        // An item waiting out its retry delay steps aside for the others.
        if (WaitsForRetry(item.get())) continue;
        const int rank = MainGroupRank(item->LoadGroup());
        if (rank >= 0 && rank < bestRank) {
            bestRank = rank;
            head = item.get();
        }
    }
    // No main group item is ready, so the first item in queue order that is not waiting for a
    // retry is taken.
    if (head == nullptr) {
        for (const auto& item : _loaders) {
            if (WaitsForRetry(item.get())) continue;
            head = item.get();
            break;
        }
    }
    if (head == nullptr || head->IsDownloading()) return;
    // Hold it: starting may call back into the queue.
    const auto keep = head->shared_from_this();
    head->Download();
}

void LoadersQueue::DownloadComplete(ServerLoader& loader) {
    if (!IsQueued(&loader)) return;
    // The list may hold the last reference, and the loader is still used after the erase below.
    const auto keep = loader.weak_from_this().lock();
    const std::string name = loader.LoaderName();
    std::erase_if(_loaders, [&name](const auto& item) { return item->LoaderName() == name; });
    // Must follow the erase, since it keeps the records of whatever is still queued.
    ForgetRetries();
    EventManager::Instance().Invoke(QueueItemComplete(loader.LoadGroup()));
    if (!IsPause) CheckNextDownloadable();
}

void LoadersQueue::DownloadError(ServerLoader& loader) {
    auto item = loader.weak_from_this().lock();
    if (item) StartCoroutine(ErrorRoutine(std::move(item)));
}

// Takes the pointer by value so the loader outlives the wait and its removal from the list. The
// first check ignores errors from loaders that have left the queue but are still subscribed.
engine::Routine LoadersQueue::ErrorRoutine(std::shared_ptr<ServerLoader> loader) {
    if (!IsQueued(loader.get())) co_return;
    co_await engine::WaitForEndOfFrame{};
    // Dropped meanwhile (a catalogue sync, an emergency stop): nothing to retry.
    if (!IsQueued(loader.get())) co_return;
    // A file that is no longer wanted is finished as if it had completed, so its group is not held
    // up by retries.
    if (!loader->CheckRelevant()) {
        DownloadComplete(*loader);
        co_return;
    }
    std::erase_if(_loaders, [&loader](const auto& item) { return item == loader; });
    loader->NewTry();
    _loaders.push_back(loader);
    // The erase returns 1 for an item cancelled by KillDropAsync, which uses up the mark and skips
    // both the failure count and the delay. Other errors are counted.
    if (_reloading.erase(loader.get()) == 0) {
        RetryState& retry = _retries[loader.get()];
        if (++retry.failures >= kMaxDownloadFailures) {
            GiveUp(loader);
            co_return;
        }
        // Doubles by shifting: failures 1 to 4 give 0.5, 1, 2 and 4 s, and the fifth has already
        // gone to GiveUp above.
        const float delay = kFirstRetryDelay * static_cast<float>(1 << (retry.failures - 1));
        retry.notBefore = engine::Time::time() + delay;
        engine::Debug::LogWarning(engine::Str("Download queue: \"", loader->LoaderName(), "\" failed (", retry.failures,
                                              " of ", kMaxDownloadFailures, "); next try in ", delay, " s"));
        // Wakes the queue when the delay ends; with nothing else happening, no other call would
        // look at this item again.
        DelayDownload(delay, [this] { Changed(); });
    }
    if (!IsPause) CheckNextDownloadable();
}

// An item without a record never waits, and one whose time equals notBefore is ready.
bool LoadersQueue::WaitsForRetry(const ServerLoader* loader) const {
    const auto it = _retries.find(loader);
    return it != _retries.end() && engine::Time::time() < it->second.notBefore;
}

void LoadersQueue::GiveUp(const std::shared_ptr<ServerLoader>& loader) {
    // Removed before the events are raised, so listeners that count the group no longer find it.
    // The caller's own pointer keeps the loader alive.
    std::erase_if(_loaders, [&loader](const auto& item) { return item == loader; });
    ForgetRetries();
    engine::Debug::LogError(engine::Str("Download queue: gave up on \"", loader->LoaderName(), "\" (",
                                        loader->LoadGroup(), ") after ", kMaxDownloadFailures,
                                        " failed tries; going on with the copy in place"));
    ItemGaveUp.Invoke(*loader);
    // Announced as done, so a group's waiters (the start-game order among them) are not held for ever.
    EventManager::Instance().Invoke(QueueItemComplete(loader->LoadGroup()));
    if (!IsPause) CheckNextDownloadable();
}

// Both containers are keyed by raw address. A stale entry could be taken for a new loader
// allocated at the same address, which would then inherit its failures.
void LoadersQueue::ForgetRetries() {
    std::erase_if(_retries, [this](const auto& entry) { return !IsQueued(entry.first); });
    std::erase_if(_reloading, [this](const ServerLoader* item) { return !IsQueued(item); });
}

// Needs name and group to match as a pair, and leaves matching items that have not started in the
// queue.
void LoadersQueue::RemoveDownloading(const std::vector<std::pair<std::string, std::string>>& nameAndGroup) {
    std::erase_if(_loaders, [&nameAndGroup](const auto& item) {
        if (!item->IsDownloading()) return false;
        return std::any_of(nameAndGroup.begin(), nameAndGroup.end(), [&item](const auto& key) {
            return key.first == item->LoaderName() && key.second == item->LoadGroup();
        });
    });
    ForgetRetries();
}

int LoadersQueue::CountOfGroup(const std::string& loadGroup) const {
    return static_cast<int>(std::count_if(_loaders.begin(), _loaders.end(),
                                          [&](const auto& item) { return item->LoadGroup() == loadGroup; }));
}

int LoadersQueue::CountOfGroup(std::span<const std::string> loadGroups) const {
    int count = 0;
    for (const auto& group : loadGroups) count += CountOfGroup(group);
    return count;
}

bool LoadersQueue::Contains(const std::string& loaderName, const std::string& loadGroup) const {
    return std::any_of(_loaders.begin(), _loaders.end(), [&](const auto& item) {
        return item->LoaderName() == loaderName && item->LoadGroup() == loadGroup;
    });
}

std::int64_t LoadersQueue::GetSize(const std::string& loadGroup) const {
    std::int64_t size = 0;
    for (const auto& item : _loaders) {
        if (item->LoadGroup() == loadGroup) size += item->GetSize();
    }
    return size;
}

void LoadersQueue::Resume() {
    if (!IsPause) return;
    IsPause = false;
    CheckNextDownloadable();
}

void LoadersQueue::Changed() {
    if (!IsPause) CheckNextDownloadable();
}

// Starts the loader directly, without regard to group order, retry delay or pause.
void LoadersQueue::Download(const std::shared_ptr<ServerLoader>& loader) {
    if (!loader || loader->IsDownloading()) return;
    loader->Download();
}

// With a delay of zero or less the callback runs inside this call, so the caller must be ready for
// its effects before it returns.
void LoadersQueue::DelayDownload(float delay, std::function<void()> callback) {
    if (delay > 0.0f) {
        StartCoroutine(DelayRoutine(delay, std::move(callback)));
    } else if (callback) {
        callback();
    }
}

engine::Routine LoadersQueue::DelayRoutine(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

void LoadersQueue::KillDropAsync() {
    engine::Debug::Log("Try Kill");
    IsPause = false;
    _lastChange = engine::Time::time();
    if (FileStoreClient::IsAlive()) FileStoreClient::Kill();
    // Every running download lost its transfer with the client, so each is cancelled (and retried),
    // not only the first: one left marked as running would hold the head of the queue for good. The
    // reload is the player's "try again now": no item waits out a retry delay after it.
    for (auto& [item, retry] : _retries) retry.notBefore = 0.0f;
    // Collected first and cancelled afterwards, because a cancellation may call back into the
    // queue and change _loaders during the loop. The mark in _reloading has to be set before the
    // error arrives.
    std::vector<std::shared_ptr<ServerLoader>> running;
    for (const auto& item : _loaders) {
        if (item->IsDownloading()) {
            running.push_back(item);
            _reloading.insert(item.get());
        }
    }
    // With nothing to cancel, no error will come to restart the queue, so the next item is started
    // here.
    if (running.empty()) {
        if (!IsPause) CheckNextDownloadable();
        return;
    }
    for (const auto& item : running) item->ImmidiateCancel();
}

void LoadersQueue::EmergencyStop() {
    engine::Debug::Log("Emergency Reset Queue");
    _lastChange = -1.0f;
    // The list is emptied before the loaders are cancelled, so an error raised by Cancel finds its
    // item no longer queued and is not retried.
    const auto items = std::move(_loaders);
    _loaders.clear();
    _retries.clear();
    _reloading.clear();
    for (const auto& item : items) item->Cancel();
    if (FileStoreClient::IsAlive()) FileStoreClient::Kill();
}

void LoadersQueue::Update() {
    if (_lastChange <= -1.0f) return;
    if (IsPause) {
        // Time spent paused does not count towards a freeze.
        _lastChange += engine::Time::deltaTime();
        return;
    }
    // An empty queue never counts as frozen. With the default 20 s and a last change at 100, this
    // fires on the first update after 120, and the pause it sets keeps it from firing again on the
    // next one.
    if (QueueCount() > 0 && engine::Time::time() > _lastChange + _cancellationDelay) {
        engine::Debug::Log("Freeze!");
        IsPause = true;
        EventManager::Instance().Invoke(QueueItemsProgressFreeze());
    }
}

void LoadersQueue::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != MenuScene) return;
    const IMenuSceneLoader* loader = AllServices::Container().Single<IMenuSceneLoader>();
    // Unfinished tutorials put off the automatic downloads. If no such service is registered, the
    // menu load goes ahead.
    if (loader != nullptr && !loader->IsFirstTutorialsCompleted()) {
        ChangeOrder(OrderActions::Conditions::TutorialsOffer);
        return;
    }
    MenuSceneLoad();
}

void LoadersQueue::MenuSceneLoad() {
    // Later menu entries have nothing to check and report completion at once, unless IsDebug
    // forces the full path again.
    if (!IsDebug && _isGameUpdateChecked) {
        EventManager::Instance().Invoke(QueueItemsCompleteAll());
        return;
    }
    ChangeOrder(OrderActions::Conditions::UpdateBundles);
    _isGameUpdateChecked = true;
    // Iterates over a copy, since Add raises events and may start a download, and either could
    // lead to a change of _loadFromMenu.
    const auto automatic = _loadFromMenu;
    for (const auto& loader : automatic) Add(loader);
}

}  // namespace mx
