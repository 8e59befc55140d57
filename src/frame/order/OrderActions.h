#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "src/frame/GameStateMachine.h"
#include "src/frame/order/StartGameStates.h"

namespace mx {

class IBundleGroupCompletion;
class IFirstRiderSetup;

// The start-game order of one menu visit: a machine over StartGameStates::StartGameConditions with one
// action bound to each state. The download queue, the profile manager and the first rider setup move it
// forward through StartGameState; IsCompleted records, for the rest of the run, that it has reached
// Complete once, so later menu visits go straight there.
//
// Scene links: `_updateMainBundleHandler` is a component implementing IBundleGroupCompletion (the main
// bundle group's download handler), `_riderSetup` one implementing IFirstRiderSetup. The profile
// manager (IOrderProfile), the scene loader (IMenuSceneLoader) and the popups (IStartOrderPopups) are
// looked up in the service container when a state needs them. Main thread only.
class OrderActions : public engine::MonoBehaviour {
public:
    using Conditions = StartGameStates::StartGameConditions;

    OrderActions() = default;
    // A copy starts with a fresh machine at None: listeners belong to the copy that woke with them.
    OrderActions(const OrderActions& other);

    // The registered order of the menu scene; else the first one in the loaded scenes; else a bare one
    // on a new unnamed scene object (without scene links).
    static OrderActions* Instance();
    // Set when Complete is entered; lasts until the run ends.
    static bool IsCompleted() { return _isCompleted; }
    // A new run (tests, or a restart of the game in one process).
    static void ResetRunState() { _isCompleted = false; }

    Conditions CurrentState() const { return StartGameState.CurrentState(); }

    GameStateMachine<Conditions> StartGameState;

    engine::Ref<engine::MonoBehaviour> _updateMainBundleHandler;
    engine::Ref<engine::MonoBehaviour> _riderSetup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // State actions.
    void TutorialOffer();
    void FirstAuthorization();
    void CheckResyncProfile();
    void ReturnedLoginToFbOffer();
    void ReturnedLoginToFbOfferYes();
    void ReturnedLoginToFbOfferNo();
    void ProfileAuthorizeComplete();
    void RiderSetup();
    void Completed();
    // Event handlers.
    void UpdateBundlesComplete();
    void RiderSetupComplete();

    IBundleGroupCompletion* MainBundleHandler() const;
    IFirstRiderSetup* RiderSetupLink() const;
    void LogState(Conditions state) const;

    bool _woke = false;  // this copy took the scene slot and bound its actions

    static inline engine::Ref<OrderActions> _instance;
    static inline bool _isCompleted = false;
};

}  // namespace mx
