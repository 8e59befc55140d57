/*
 * Assembles the track scene's objects in code, in an order that lets later ones find earlier ones.
 * The level manager comes first, followed by the clock, scoring, start lights, lap counter and
 * HUD, and the track builders come last. Objects whose components need data before they wake are
 * created inactive, filled and then activated. The scoring part can also be built alone.
 */
#include "src/levels/track/TrackSceneObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/levels/LevelManager.h"
#include "src/levels/hud/TrackHud.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/levels/track/LevelBuilderController.h"
#include "src/race/GameTimer.h"
#include "src/race/GameTimerController.h"
#include "src/race/finish/LapCounter.h"
#include "src/race/finish/ViewLapCounter.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/race/scoring/ScoreController.h"
#include "src/race/scoring/ScoreMXControllerSetup.h"
#include "src/race/scoring/ScrubController.h"
#include "src/race/scoring/TierController.h"
#include "src/race/start/GreenRedLight.h"
#include "src/race/start/InitialRaceBehaviour.h"

namespace mx {

// All scoring parts share one object and wake together at the final SetActive, when every one of
// them has already been added.
void TrackSceneObjects::BuildScoring() {
    engine::GameObject* hud = engine::GameObject::Create("Scoring");
    hud->SetActive(false);  // the catalogue reads its texts when it wakes
    AllMXTricksManager::AddShipped(*hud);
    hud->AddComponent<TierController>();
    hud->AddComponent<ScoreController>();
    hud->AddComponent<ScoreMXControllerSetup>();
    hud->AddComponent<ScrubController>();  // the slider's scrubs and whips for the player's vehicle
    hud->SetActive(true);
}

namespace {

void AddStart() {
    engine::GameObject* lights = engine::GameObject::Create("GreenRedLight");
    lights->transform()->set_position({0.0f, 3.0f, 0.0f});
    engine::GameObject* red = engine::GameObject::Create("RedLight");
    engine::GameObject* green = engine::GameObject::Create("GreenLight");
    // With false, the lamps keep their local position instead of their world position, so they
    // move up to the parent's height of 3.
    red->transform()->SetParent(lights->transform(), false);
    green->transform()->SetParent(lights->transform(), false);
    auto* light = lights->AddComponent<GreenRedLight>();
    light->RedLight = red;
    light->GreenLight = green;
    // Called once both lamps are assigned, so the lights start hidden with their references in
    // place.
    light->Hide();
    engine::GameObject::Create("InitialRaceBehaviour")->AddComponent<InitialRaceBehaviour>();
}

}  // namespace

void TrackSceneObjects::Build() {
    // The level manager first: every race object below finds it awake. Its spawn point moves onto the
    // track's start once the track is built.
    engine::GameObject* level = engine::GameObject::Create("LevelManager");
    engine::GameObject* mouldset = engine::GameObject::Create("PlayerMouldset");
    mouldset->transform()->set_position({0.0f, LevelBuilder::kSpawnHeight, 0.0f});
    // The manager stays inactive until PlayerMouldset is set, so it does not wake without its
    // spawn point.
    level->SetActive(false);
    level->AddComponent<LevelManager>()->PlayerMouldset = mouldset;
    level->SetActive(true);

    engine::GameObject* clock = engine::GameObject::Create("GameTimer");
    clock->AddComponent<GameTimer>();
    clock->AddComponent<GameTimerController>();
    BuildScoring();
    AddStart();
    engine::GameObject* laps = engine::GameObject::Create("LapCounter");
    laps->AddComponent<ViewLapCounter>();
    laps->AddComponent<LapCounter>();
    TrackHud::Build();
    // Goes last because the finished track is reported to the level manager, and the objects made
    // above should exist by then.
    LevelBuilderController::BuildInScene();
}

}  // namespace mx
