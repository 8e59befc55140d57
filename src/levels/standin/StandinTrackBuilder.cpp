/*
 * Assembles a race scene in code on top of the riding test track. Build makes the track, then the
 * level manager, the clock, the scoring, the start and the finish, and last a component of this
 * class, whose Start reports the level as complete. The scoring object and the level manager are
 * wired while inactive, so their fields are set before they wake. The helpers depend on Build for
 * their order and share only the position constants.
 */
#include "src/levels/standin/StandinTrackBuilder.h"

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "src/levels/LevelManager.h"
#include "src/levels/standin/StandinStartLevelInfoView.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/finish/EndPoint.h"
#include "src/race/finish/FinishTrigger.h"
#include "src/race/finish/LapCounter.h"
#include "src/race/finish/ViewLapCounter.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "src/race/scoring/TierController.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"
#include "src/race/start/StartGate.h"
#include "src/riding/RidingLayers.h"
#include "src/riding/TestTrack.h"

namespace mx::standin {

namespace {

// Places the object in the z = 0 plane: the start gate, for example, stands at (1.2, 0.4, 0).
engine::GameObject* At(const char* name, float x, float y = 0.0f) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->set_position({x, y, 0.0f});
    return o;
}

void AddScoring() {
    engine::GameObject* hud = engine::GameObject::Create("Scoring");
    hud->SetActive(false);  // the catalogue reads its texts when it wakes
    auto* catalogue = hud->AddComponent<AllMXTricksManager>();
    catalogue->TricksDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TricksData");
    catalogue->TierDataJsonLink = engine::Resources::Load<engine::TextAsset>("Tricks/TiersData");
    hud->AddComponent<TierController>();
    hud->AddComponent<ScoreController>();
    hud->AddComponent<ScoreMXControllerSetup>();
    hud->SetActive(true);
}

void AddStart() {
    engine::GameObject* lights = At("GreenRedLight", StandinTrackBuilder::kStartGateX, 3.0f);
    engine::GameObject* red = engine::GameObject::Create("RedLight");
    engine::GameObject* green = engine::GameObject::Create("GreenLight");
    red->transform()->SetParent(lights->transform(), false);
    green->transform()->SetParent(lights->transform(), false);
    auto* light = lights->AddComponent<GreenRedLight>();
    light->RedLight = red;
    light->GreenLight = green;
    light->Hide();

    engine::GameObject::Create("InitialRaceBehaviour")->AddComponent<InitialRaceBehaviour>();

    // The gate swings on a joint of its own; it has no collider, so it never touches the bike.
    engine::GameObject* gate = At("StartGate", StandinTrackBuilder::kStartGateX, 0.4f);
    // The body is added before the joint that acts on it; being kinematic, it is not moved by
    // gravity or forces.
    gate->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    auto* joint = gate->AddComponent<engine::ConfigurableJoint>();
    gate->AddComponent<StartGate>()->GateJoint = joint;
}

void AddFinish() {
    engine::GameObject* finish = At("FinishTrigger", StandinTrackBuilder::kFinishX, 2.0f);
    auto* box = finish->AddComponent<engine::BoxCollider>();
    // Centred on the object at (300, 2, 0), the box spans x 299.5 to 300.5, y -2 to 6 and z -4 to
    // 4, so a bike in the air still crosses it.
    box->set_size({1.0f, 8.0f, 8.0f});
    box->set_isTrigger(true);
    auto* trigger = finish->AddComponent<FinishTrigger>();
    trigger->FinishDelay = StandinTrackBuilder::kFinishDelay;
    // One bit per layer number, so the mask holds both the bike and the rider; layers 8 and 9, for
    // instance, would give 256 + 512 = 768.
    trigger->maskFinish = (1 << RidingLayers::Bike) | (1 << RidingLayers::Rider);
    At("EndPoint", StandinTrackBuilder::kFinishX + 2.0f)->AddComponent<EndPoint>();
    engine::GameObject* laps = engine::GameObject::Create("LapCounter");
    laps->AddComponent<ViewLapCounter>();
    laps->AddComponent<LapCounter>();
}

}  // namespace

bool StandinTrackBuilder::Build() {
    // Checked before anything else is created, so a failed build adds no race objects to the
    // scene.
    if (TestTrack::Build() == nullptr) {
        engine::Debug::LogError("Track scene: the test track did not build");
        return false;
    }
    // The level manager first: every race object below finds it awake.
    engine::GameObject* level = engine::GameObject::Create("LevelManager");
    engine::GameObject* mouldset = engine::GameObject::Create("PlayerMouldset");
    mouldset->transform()->set_position(TestTrack::SpawnPosition());
    // Inactive while PlayerMouldset is assigned, so the manager already has its spawn point when
    // it wakes.
    level->SetActive(false);
    level->AddComponent<LevelManager>()->PlayerMouldset = mouldset;
    level->SetActive(true);

    engine::GameObject* clock = engine::GameObject::Create("GameTimer");
    clock->AddComponent<GameTimer>();
    clock->AddComponent<GameTimerController>();
    AddScoring();
    AddStart();
    AddFinish();
    engine::GameObject::Create("StartLevelInfoView")->AddComponent<StandinStartLevelInfoView>();
    engine::GameObject::Create("TrackBuilder")->AddComponent<StandinTrackBuilder>();
    return true;
}

// The report waits for Start because Build is still adding objects when this component is created;
// without a level manager it is skipped.
void StandinTrackBuilder::Start() {
    if (LevelManager* level = LevelManager::Instance()) level->OnLevelBuildComlete();
}

}  // namespace mx::standin
