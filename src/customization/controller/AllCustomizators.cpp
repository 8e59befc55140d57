/*
 * Decides when the scene's customization controllers build, and lets each run take them one after
 * another. A run starts when a download of the customization groups leaves none of them waiting,
 * when the whole queue ends, or from Start if nothing is left to load. Single completions pass
 * through a short delay first, while the other two triggers call Sync directly. A run follows
 * SyncOrder and ends by setting IsSyncComplete and firing OnSyncComplete.
 */
#include "src/customization/controller/AllCustomizators.h"

#include <algorithm>

#include "src/content/download/LoadersQueue.h"
#include "src/customization/controller/CustomiztionController.h"
#include "src/customization/garage/SelectBikeController.h"
#include "src/customization/model/CustomizationPrefs.h"
#include "src/frame/ApplicationQuitWatch.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/order/OrderActions.h"

namespace mx {

std::vector<std::string> AllCustomizators::BikeIds() {
    return {BikesId.begin(), BikesId.end()};
}

AllCustomizators* AllCustomizators::Instance() {
    if (_instance.Get() == nullptr) _instance = engine::Object::FindObjectOfType<AllCustomizators>();
    return _instance.Get();
}

void AllCustomizators::Awake() {
    AllCustomizators* current = _instance.Get();
    // Instance may have found and registered this very object before it woke, so only a different
    // one makes it a duplicate.
    if (current != nullptr && current != this) {
        Destroy(this);
        return;
    }
    _instance = this;
}

void AllCustomizators::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the registration of the one that stays.
    if (_instance.Get() == this) _instance.Reset();
}

std::vector<CustomiztionController*> AllCustomizators::GetCustomizers() {
    // The flag marks the search as done even when it found nothing, so it runs once. Controllers
    // created later are not picked up.
    if (!_found) {
        _found = true;
        for (CustomiztionController* controller : engine::Object::FindObjectsOfType<CustomiztionController>())
            _customizers.emplace_back(controller);
    }
    std::vector<CustomiztionController*> result;
    for (const auto& controller : _customizers)
        if (controller.Get() != nullptr) result.push_back(controller.Get());
    return result;
}

SelectBikeController* AllCustomizators::GetSelectBikeController() {
    if (!_bikesFound) {
        _bikesFound = true;
        _selectBikeController = SelectBikeController::Find();
    }
    return _selectBikeController.Get();
}

std::vector<CustomiztionController*> AllCustomizators::SyncOrder() {
    std::vector<CustomiztionController*> rest = GetCustomizers();
    std::vector<CustomiztionController*> order;
    // Moves a controller from the rest to the order, and does nothing when the id is absent. With
    // "1985", "rider", "1990" in the scene and "1990" applied, the order becomes "rider", "1990",
    // "1985".
    auto takeOut = [&](const std::string& id) {
        const auto found =
            std::find_if(rest.begin(), rest.end(), [&](CustomiztionController* c) { return c->_id == id; });
        if (found == rest.end()) return;
        order.push_back(*found);
        rest.erase(found);
    };
    takeOut(CustomiztionController::RiderId);
    takeOut(SelectBikeController::GetAppliedPref(false));
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

void AllCustomizators::Sync() {
    StartCoroutine(SyncRun());
}

engine::Routine AllCustomizators::SyncRun() {
    IsSyncComplete = false;
    // Held as references because the run spans many frames, and a controller destroyed meanwhile
    // must be skipped, not called.
    std::vector<engine::Ref<CustomiztionController>> order;
    for (CustomiztionController* controller : SyncOrder()) order.emplace_back(controller);
    engine::Coroutine first;
    if (!order.empty()) {
        CustomiztionController* controller = order.front().Get();
        first = controller->StartCoroutine(controller->Sync());
        // The first controller gets two frames before the garage list syncs; the others wait until
        // it has finished.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
    }
    if (SelectBikeController* bikes = GetSelectBikeController()) bikes->Sync();
    if (first) co_await first;
    for (std::size_t i = 1; i < order.size(); ++i) {
        CustomiztionController* controller = order[i].Get();
        if (controller == nullptr) continue;
        engine::Coroutine next = controller->StartCoroutine(controller->Sync());
        if (next) co_await next;
    }
    // Reached with no controllers too, so listeners hear of the end of a run in any scene.
    IsSyncComplete = true;
    OnSyncComplete.Invoke();
}

bool AllCustomizators::SyncNeeded(const std::string& loadGroup) const {
    // Tested first, so the queue is not asked for while the application shuts down.
    if (ApplicationQuitWatch::IsQuitting()) return false;
    if (std::find(LoadGroups.begin(), LoadGroups.end(), loadGroup) == LoadGroups.end()) return false;
    const std::vector<std::string> groups(LoadGroups.begin(), LoadGroups.end());
    return LoadersQueue::Instance()->CountOfGroup(groups) == 0;
}

void AllCustomizators::OnItemComplete(const QueueItemComplete& event) {
    if (!SyncNeeded(event.LoadGroup)) return;
    // Each qualifying completion restarts the wait: two of them at 0 s and 0.06 s give a single
    // check at about 0.16 s.
    if (_completeCheckDelay) StopCoroutine(_completeCheckDelay);
    _completeCheckDelay = StartCoroutine(CompleteCheck());
}

engine::Routine AllCustomizators::CompleteCheck() {
    co_await engine::WaitForSeconds(CompleteCheckDelay);
    _completeCheckDelay = {};
    // The queue may have taken new items of the groups in the meantime.
    if (SyncNeeded(LoadGroups.front())) Sync();
}

void AllCustomizators::OnCompleteAll(const QueueItemsCompleteAll&) {
    Sync();
}

void AllCustomizators::EnableSpecialModels() {
    if (!CustomizationPrefs::UserId()) return;
    for (CustomiztionController* controller : GetCustomizers()) {
        // A rebuild enables the special parts itself at its end, so the direct call is needed only
        // for controllers that are already built and not rebuilt here.
        if (controller->SyncedWithoutUser && !controller->Syncing) {
            controller->StartCoroutine(controller->Sync());
        } else if (controller->IsInitialize()) {
            controller->EnableSpecialParts();
        }
    }
}

void AllCustomizators::OnEnable() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<QueueItemComplete>(this, &AllCustomizators::OnItemComplete);
    bus.AddListener<QueueItemsCompleteAll>(this, &AllCustomizators::OnCompleteAll);
    // Only a scene with a start-game order authorizes (asking Instance would make one elsewhere).
    _order = engine::Object::FindObjectOfType<OrderActions>();
    if (OrderActions* order = _order.Get()) {
        order->StartGameState.AddListener(StartGameStates::StartGameConditions::ProfileAutorizeComplete, this,
                                          &AllCustomizators::EnableSpecialModels);
    }
}

void AllCustomizators::OnDisable() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<QueueItemComplete>(this, &AllCustomizators::OnItemComplete);
    bus.RemoveListener<QueueItemsCompleteAll>(this, &AllCustomizators::OnCompleteAll);
    // The remembered object is used, not a new search, so the listener leaves the same one it
    // joined, and a destroyed one is skipped.
    if (OrderActions* order = _order.Get()) {
        order->StartGameState.RemoveListener(StartGameStates::StartGameConditions::ProfileAutorizeComplete, this,
                                             &AllCustomizators::EnableSpecialModels);
    }
    _order.Reset();
}

void AllCustomizators::Start() {
    // The downloads of the customization groups may all have ended before this scene: then no
    // completion will come, and the controllers build from what is in.
    const std::vector<std::string> groups(LoadGroups.begin(), LoadGroups.end());
    if (LoadersQueue::Instance()->CountOfGroup(groups) == 0) Sync();
}

}  // namespace mx
