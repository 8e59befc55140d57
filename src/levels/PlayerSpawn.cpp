/*
 * Puts a rider into the scene in a fixed order: find the template, instantiate it, give the core
 * its id, masses, scoring, tuning and crash handler, and only then activate it. The visual model
 * and the scene's score setup follow the activation. Spawned carries the results to the owner, who
 * passes the same struct to Destroy later.
 */
#include "src/levels/PlayerSpawn.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "src/content/tuning/ITuningSource.h"
#include "src/frame/AllServices.h"
#include "src/levels/IAppliedBike.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/CatalogueTrickAvailability.h"
#include "src/race/scoring/CatalogueTrickIndexSource.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/TuningLink.h"
#include "src/riding/TuningRead.h"
#include "src/riding/UIGameInputHandler.h"
#include "src/riding/abilities/ICoreSetup.h"
#include "src/riding/abilities/TrickIndexLink.h"
#include "src/riding/animation/AnimationMXController.h"
#include "src/riding/animation/AssignJackBikeLateUpdate.h"

namespace mx {

namespace {

constexpr float kDefaultMassPercent = 100.0f;

}  // namespace

std::string PlayerSpawn::AppliedBike() {
    if (const IAppliedBike* bikes = AllServices::Container().Single<IAppliedBike>())
        return bikes->GetAppliedPref(false);
    return "1975";
}

bool PlayerSpawn::Spawn(const Request& request, Spawned& spawned) {
    // Cleared first, so a failed spawn leaves no references from an earlier one behind. The
    // objects of that earlier spawn are not destroyed here; call Destroy before reusing the
    // struct.
    spawned = Spawned{};
    // Without a spawn point there is no rider, and this return comes before any logging.
    if (request.mouldset == nullptr) return false;
    const std::string who = request.who != nullptr ? request.who : "Level";
    const std::string bikeId = AppliedBike();
    std::shared_ptr<engine::Template> tpl = RiderTemplates::Find(bikeId);
    if (!tpl) {
        engine::Debug::LogError(who + ": no rider template for bike \"" + bikeId + "\"");
        return false;
    }
    engine::GameObject* rider = engine::Object::Instantiate(*tpl, request.position, request.rotation);
    CoreMX* core = rider != nullptr ? rider->GetComponentInChildren<CoreMX>() : nullptr;
    if (core == nullptr) {
        engine::Debug::LogError(who + ": the rider of bike \"" + bikeId + "\" has no vehicle core");
        // The struct does not hold the rider yet, so the owner could not destroy it and it has to
        // go here.
        if (rider != nullptr) engine::Object::Destroy(rider);
        return false;
    }
    // From here on the spawn cannot fail: the optional parts below are skipped when they are
    // missing.
    spawned.rider = rider;
    spawned.core = core;
    core->set_Id(bikeId);
    SetupRiderMass(rider, bikeId);
    if (request.randomStartAnimation) {
        if (auto* animation = rider->GetComponentInChildren<AnimationMXController>(true))
            animation->SetRandomStartAnimation();
    }
    // Every rider waits for the start: the readiness lives with the spawned object.
    if (rider->GetComponent<IsReadyToRace>() == nullptr) rider->AddComponent<IsReadyToRace>();
    WireRiderScoring(*core, request.score);
    if (auto tuning = AllServices::Container().SingleShared<ITuningSource>()) TuningLink::Link(*core, tuning);
    if (request.onCrash) core->AddCrashEvent(engine::Delegate<void()>::Lambda(request.onCrash));
    // All wiring above is done before the rider is activated, so whatever runs on activation finds
    // the id, the masses and the event handlers in place.
    request.mouldset->SetActive(false);
    rider->SetActive(true);
    spawned.visual = BuildVisual(rider, bikeId);
    // A scene without a score setup still counts as a successful spawn. Where there is one, the
    // host is assigned before Setup runs so that Setup can already use it.
    if (auto* setup = engine::Object::FindObjectOfType<ScoreMXControllerSetup>()) {
        setup->levelHost = request.levelHost;
        setup->Setup();
    }
    return true;
}

// The visual is not a child of the rider, so each is destroyed on its own. Clearing the struct
// afterwards makes a second call do nothing.
void PlayerSpawn::Destroy(Spawned& spawned) {
    if (engine::GameObject* rider = spawned.rider.Get()) engine::Object::Destroy(rider);
    if (engine::GameObject* visual = spawned.visual.Get()) engine::Object::Destroy(visual);
    spawned = Spawned{};
}

engine::GameObject* PlayerSpawn::BuildVisual(engine::GameObject* rider, const std::string& bikeId) {
    // Its assembly wakes with its links set and builds the model at once.
    engine::GameObject* visual = engine::GameObject::Create("PlayerVisual");
    visual->SetActive(false);
    auto* rig = visual->AddComponent<AssignJackBikeLateUpdate>();
    // Visual takes the transform of the physical rider and VisualMesh that of the new object;
    // swapping them would turn the following round.
    rig->Visual = rider->transform();
    rig->VisualMesh = visual->transform();
    rig->BikeId = bikeId;
    rig->AssignMXModels = AssignJackBikeLateUpdate::RiderTemplateModels({bikeId});
    visual->SetActive(true);
    return visual;
}

// The receiver is found by interface: the behaviours under the rider, inactive ones included, are
// cast to ICoreSetup in turn and the first match is used. Without a match no mass is changed.
void PlayerSpawn::SetupRiderMass(engine::GameObject* rider, const std::string& bikeId) {
    ICoreSetup* setup = nullptr;
    if (rider != nullptr) {
        for (engine::MonoBehaviour* b : rider->GetComponentsInChildren<engine::MonoBehaviour>(true)) {
            if ((setup = dynamic_cast<ICoreSetup*>(b)) != nullptr) break;
        }
    }
    if (setup == nullptr) return;
    const auto tuning = AllServices::Container().SingleShared<ITuningSource>();
    VehicleValueGetter getter;
    // The lambda holds its own share of the tuning source. Without a source the getter stays
    // empty, which leaves both masses at the default.
    if (tuning)
        getter = [tuning](const std::string& id, const std::string& name) {
            return tuning->GetVehicleValueByName(id, name);
        };
    setup->SetupMouldsetMass(TuningRead::Vehicle(getter, bikeId, "Mass", kDefaultMassPercent),
                             TuningRead::Vehicle(getter, bikeId, "MassRider", kDefaultMassPercent));
}

// The trick checks, the trick index and the two trick name events need the catalogue and are
// skipped without one; the cancel event is wired in either case.
void PlayerSpawn::WireRiderScoring(CoreMX& core, ScoreController* score) {
    AllMXTricksManager* catalogue = AllMXTricksManager::Instance();
    if (catalogue != nullptr) {
        // The riding input offers the tricks and tiers this scene's catalogue has bought.
        UIGameInputHandler::set_TrickAvailability(std::make_shared<CatalogueTrickAvailability>(catalogue));
        core.SetCheckTrick([catalogue](int number) { return catalogue->CheckAnimatedTrick(number); });
        TrickIndexLink::Link(core, std::make_shared<CatalogueTrickIndexSource>(catalogue));
        // Gives null for an index outside the list: with 5 tricks, 0 to 4 give a name while -1 and
        // 5 give null. The pointer refers to the catalogue's own string, so it must be used at
        // once and not stored.
        auto nameOf = [catalogue](int index) -> const char* {
            if (index < 0 || static_cast<std::size_t>(index) >= catalogue->Tricks().size()) return nullptr;
            return catalogue->Tricks()[static_cast<std::size_t>(index)].Name.c_str();
        };
        // The handlers run long after this call, so the score is held by reference and asked for
        // at each event; when it is null the event is ignored.
        engine::Ref<ScoreController> held(score);
        core.AddStartTrickEvent(engine::Delegate<void(int)>::Lambda([held, nameOf](int i) {
            if (ScoreController* s = held.Get()) s->AddCurrentTrick(nameOf(i));
        }));
        core.AddTrickFixHoldedEvent(engine::Delegate<void(int)>::Lambda([held, nameOf](int i) {
            if (ScoreController* s = held.Get()) s->AddExtensionScoreTrick(nameOf(i));
        }));
    }
    // Kept outside the catalogue check, because cancelled tricks must reach the score even in a
    // scene that has no catalogue.
    engine::Ref<ScoreController> held(score);
    engine::Ref<CoreMX> vehicle(&core);
    core.AddCancelTrickEvent(engine::Delegate<void()>::Lambda([held, vehicle] {
        if (ScoreController* s = held.Get()) s->CancelTricks(vehicle.Get());
    }));
}

}  // namespace mx
