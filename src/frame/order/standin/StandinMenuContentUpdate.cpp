/*
 * Reacts to the load of its own scene by moving the start-game order to a state or by raising a
 * bus event. Awake subscribes and OnDestroy unsubscribes. Completion takes two steps:
 * OnSceneLoaded sets a pending flag, and the next Update raises the event.
 */
#include "src/frame/order/standin/StandinMenuContentUpdate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "src/frame/AllServices.h"
#include "src/frame/BusEvents.h"
#include "src/frame/EventManager.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/order/OrderActions.h"

namespace mx::standin {

StandinMenuContentUpdate::StandinMenuContentUpdate(const StandinMenuContentUpdate& other)
    : engine::MonoBehaviour(other), IBundleGroupCompletion() {}

void StandinMenuContentUpdate::Awake() {
    engine::SceneManager::sceneLoaded.Add(this, &StandinMenuContentUpdate::OnSceneLoaded);
}

void StandinMenuContentUpdate::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this, &StandinMenuContentUpdate::OnSceneLoaded);
}

void StandinMenuContentUpdate::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    // The event is shared by all scenes, so loads of other scenes are dropped here.
    if (!(scene == gameObject()->scene())) return;
    OrderActions* order = OrderActions::Instance();
    if (order == nullptr) return;
    auto* loader = AllServices::Container().Single<IMenuSceneLoader>();
    if (loader != nullptr && !loader->IsFirstTutorialsCompleted()) {
        // Leaves before _contentChecked is set, so the first visit after the tutorial still gets
        // the content check.
        order->StartGameState.ChangeState(OrderActions::Conditions::TutorialsOffer);
        return;
    }
    if (_contentChecked) {
        EventManager::Instance().Invoke(QueueItemsCompleteAll());
        return;
    }
    // Static, so a new instance in a reloaded menu scene takes the branch above until
    // ResetRunState.
    _contentChecked = true;
    engine::Debug::Log("Download queue stand-in: nothing to download");
    order->StartGameState.ChangeState(OrderActions::Conditions::UpdateBundles);
    _completePending = true;
}

void StandinMenuContentUpdate::Update() {
    if (!_completePending) return;
    // Cleared before the event, so one load reports completion once.
    _completePending = false;
    _onRealCompleted.Invoke();
}

}  // namespace mx::standin
