#include "src/race/start/IsReadyToRace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/race/start/IAwaitReadyCloud.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/riding/UIGameInputHandler.h"

namespace mx {

namespace {

bool HasButtpatch(engine::Transform* t) {
    if (t == nullptr) return false;
    if (t->gameObject()->name() == "Buttpatch") return true;
    for (int i = 0; i < t->childCount(); ++i) {
        if (HasButtpatch(t->GetChild(i))) return true;
    }
    return false;
}

}  // namespace

void IsReadyToRace::Start() {
    if (isAwaitReadyCloud.Get() == nullptr) isAwaitReadyCloud = IAwaitReadyCloud::Make(*transform());
    // The cloud shows the rider's back patch; a rider without one gets no cloud.
    engine::GameObject* cloud = isAwaitReadyCloud.Get();
    if (cloud != nullptr && !HasButtpatch(transform())) cloud->SetActive(false);
}

void IsReadyToRace::Update() {
    if (!IsReady && !AI && UIGameInputHandler::AccelButtonRealyPressed()) ConfirmIsReady();
}

void IsReadyToRace::ConfirmIsReady() {
    if (engine::GameObject* cloud = isAwaitReadyCloud.Get()) {
        // The cloud shrinks away by itself; a bare cloud object is simply switched off.
        if (IAwaitReadyCloud* scaled = IAwaitReadyCloud::Of(*cloud))
            scaled->HideButtpatchCloud();
        else
            cloud->SetActive(false);
    }
    const InitialRaceBehaviour* start = InitialRaceBehaviour::Instance();
    if (start != nullptr && start->CurrentInitialRaceState() == InitialRaceState::AwaitAllReady) IsReady = true;
}

engine::Routine IsReadyToRace::ConfirmIsReadyWithDelay(float time) {
    co_await engine::WaitForSeconds(time);
    ConfirmIsReady();
}

}  // namespace mx
