/*
 * Builds the shared cameras of a track scene and hangs a filming camera under riders as they
 * appear. BuildTrackScene creates the scene-wide objects; the RaceCameras component among them
 * subscribes in Start to track, player and ghost events and drops those subscriptions in
 * OnDestroy. The player and ghost handlers both end in Attach, which assembles camera, animator,
 * follow camera and intro on one child object, in an order that the intro's Awake depends on. The
 * wide view is placed from the built track and again from the spawned rider, so the latest event
 * decides where it stands.
 */
#include "src/presentation/camera/RaceCameras.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/presentation/camera/CinematicCrossfade.h"
#include "src/presentation/camera/CurrentPlayerCamera.h"
#include "src/presentation/camera/GameCameraModes.h"
#include "src/presentation/camera/MXSmoothFollow.h"
#include "src/presentation/camera/RaceCameraSettings.h"
#include "src/presentation/camera/StartCinematicCamera.h"
#include "src/presentation/camera/StartDefaultCamera.h"
#include "src/content/Loader.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/race/IGhostSpawner.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/CoreMX.h"

namespace mx {

namespace {

// The intro's clips, parsed once per loaded text: every rider's camera shares them.
std::shared_ptr<const engine::AnimatorController> IntroController(const std::string& asset) {
    // The text is held weakly, so the cache does not keep the asset alive, while the parsed
    // controller stays until a newer text replaces it.
    static std::map<std::string,
                    std::pair<std::weak_ptr<engine::TextAsset>, std::shared_ptr<engine::AnimatorController>>>
        cache;
    // The text is loaded on every call, even for a cached controller: its identity is what tells
    // whether the entry is still current.
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) {
        engine::Debug::LogError("Race camera: no intro clips \"" + asset + "\" in the resources");
        return nullptr;
    }
    auto& entry = cache[asset];
    // If the old text was released or loaded anew, the pointers differ and the clips are parsed
    // again. A null controller from a failed parse does not count as cached either, so the next
    // call tries again.
    if (entry.first.lock() == text && entry.second) return entry.second;
    std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::FromJson(text->text());
    if (!controller) engine::Debug::LogError("Race camera: \"" + asset + "\" is not an animator controller");
    entry = {text, controller};
    return controller;
}

}  // namespace

void RaceCameras::BuildTrackScene() {
    const RaceCameraSettings& settings = RaceCameraSettings::Shipped();
    auto* modes = engine::GameObject::Create("GameCameraModes")->AddComponent<GameCameraModes>();
    modes->ModeSettings = settings.modes;
    CinematicCrossfade* crossfade = CinematicCrossfade::Build();
    auto* cameras = engine::GameObject::Create("RaceCameras")->AddComponent<RaceCameras>();
    cameras->_cutImage = CinematicCrossfade::AddImage(*crossfade->gameObject(), "IntroCut");
    // The FMX choice's wide view of the start while no rider is on the track.
    engine::GameObject* start = engine::GameObject::Create("StartDefaultCamera");
    // Kept inactive while it is put together, so that StartDefaultCamera wakes with `_camera`
    // already set.
    start->SetActive(false);
    auto* wide = start->AddComponent<engine::Camera>();
    wide->set_clearFlags(engine::CameraClearFlags::SolidColor);
    wide->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    wide->set_farClipPlane(2000.0f);
    // Under the rider's and the ramp camera: it fills in while neither is there.
    wide->set_depth(-1.0f);
    // Building the scene does not make the wide view render; its camera starts switched off.
    wide->set_enabled(false);
    start->AddComponent<StartDefaultCamera>()->_camera = wide;
    start->SetActive(true);
}

MXSmoothFollow* RaceCameras::Attach(engine::GameObject& rider, const RaceCameraSettings& settings,
                                    engine::GameObject* body, bool ghost) {
    // Inactive children are searched too, so a switched-off camera still counts. An existing
    // camera is returned as it is: the settings, body and ghost flag of this call are then
    // ignored.
    if (auto* existing = rider.GetComponentInChildren<MXSmoothFollow>(true)) return existing;
    if (body == nullptr) {
        CoreMX* core = rider.GetComponentInChildren<CoreMX>(true);
        body = core != nullptr ? core->gameObject() : &rider;
    }
    const GameCameraModes* modes = GameCameraModes::Instance();
    // Without a mode switcher the first row is used. The current mode must be a valid index into
    // `settings.modes`.
    const CameraModeRow& row = settings.modes[static_cast<std::size_t>(modes != nullptr ? modes->CurrentMode() : 0)];
    engine::GameObject* go = engine::GameObject::Create("PlayerCamera");
    go->set_tag("MainCamera");
    go->transform()->SetParent(rider.transform(), false);
    // Where the follow camera would stand, so the first frame of a respawn is already framed.
    const engine::Vector3 at = body->transform()->position();
    // Set after parenting and in world space, so the rider's own position is not added twice. With
    // the body at (10, 2, 50), offsets 1 and 0.5, height 3 and distance 8, the camera starts at
    // (11.5, 5, 42).
    go->transform()->set_position(
        {at.x + row.targetOffsetX + row.lookatOffsetX, at.y + settings.height, at.z - row.distance});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.52f, 0.68f, 0.86f, 1.0f));
    camera->set_fieldOfView(StartCinematicCamera::FollowFieldOfView);
    camera->set_farClipPlane(2000.0f);
    auto* animator = go->AddComponent<engine::Animator>();
    // Off until the intro's Awake decides; if that returns early, the animator stays off and the
    // follow camera drives alone.
    animator->set_enabled(false);
    if (auto controller = IntroController(settings.introController))
        animator->set_runtimeAnimatorController(controller);
    auto* follow = go->AddComponent<MXSmoothFollow>();
    follow->targets.emplace_back(body->transform());
    follow->distanceDamping = settings.distanceDamping;
    follow->height = settings.height;
    follow->heightDamping = settings.heightDamping;
    // The switcher applies its current mode itself; without one, the values of the row chosen
    // above are written by hand, the same pair going to both offset calls.
    if (modes != nullptr) {
        modes->ApplyTo(*follow, true);
    } else {
        follow->SetCurrentOffsets(row.targetOffsetX, row.lookatOffsetX);
        follow->UpdateTargetOffset(row.targetOffsetX, row.lookatOffsetX);
        follow->distance = row.distance;
    }
    // The intro decides at its wake which of the two drives the camera; a ghost's intro knows it is
    // one before it wakes.
    if (ghost) go->SetActive(false);
    // Must come after the camera, animator and follow camera: for a player this component wakes
    // right here and looks all three up on its object. The settings can follow in Configure
    // because they are first read once the intro's coroutine starts.
    auto* intro = go->AddComponent<StartCinematicCamera>();
    intro->_isGhost = ghost;
    intro->Configure(settings);
    // Without a RaceCameras in the scene the intro has no image to darken, and its cuts switch
    // clips at once.
    if (const auto* cameras = engine::Object::FindObjectOfType<RaceCameras>())
        intro->CrossfadeImage = cameras->_cutImage;
    if (ghost) go->SetActive(true);
    go->AddComponent<CurrentPlayerCamera>();
    return follow;
}

// Subscribes to whatever exists at this moment and records it, so that OnDestroy undoes exactly
// these subscriptions. The level comes last because its absence ends the method.
void RaceCameras::Start() {
    // Builders on inactive objects are included, since they may build their track later.
    for (LevelBuilder* builder : engine::Object::FindObjectsOfType<LevelBuilder>(true)) {
        builder->BuildLevelComplete.Add(this, &RaceCameras::OnLevelBuilt);
        _builders.emplace_back(builder);
    }
    if (IGhostSpawner* spawner = IGhostSpawner::Current()) {
        spawner->OnInstantiateGhosts().Add(this, &RaceCameras::OnInstantiateGhosts);
        _listeningGhosts = true;
    }
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr) return;
    level->OnInstantiatePlayer().Add(this, &RaceCameras::OnInstantiatePlayer);
    _listening = true;
    OnInstantiatePlayer();  // a rider spawned before this started
}

// A builder may be destroyed before this component; its reference then yields null and is skipped.
// The spawner and the level are looked up again for the same reason, and the flags keep this from
// removing handlers that were not added.
void RaceCameras::OnDestroy() {
    for (const auto& ref : _builders) {
        if (LevelBuilder* builder = ref.Get()) builder->BuildLevelComplete.Remove(this, &RaceCameras::OnLevelBuilt);
    }
    if (_listeningGhosts) {
        if (IGhostSpawner* spawner = IGhostSpawner::Current())
            spawner->OnInstantiateGhosts().Remove(this, &RaceCameras::OnInstantiateGhosts);
    }
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &RaceCameras::OnInstantiatePlayer);
}

// Can run twice for one rider, from Start and from the event. Attach then finds its first camera,
// so the repeat merely places the wide view again.
void RaceCameras::OnInstantiatePlayer() {
    const IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* player = level != nullptr ? level->PlayerInstance() : nullptr;
    if (player == nullptr) return;
    Attach(*player, RaceCameraSettings::Shipped());
    PlaceWideView(player->transform()->position());
}

// The wide view stands back from where the rider starts, looking at the start.
void RaceCameras::PlaceWideView(const engine::Vector3& riderStart) {
    if (StartDefaultCamera* start = StartDefaultCamera::Instance()) {
        if (engine::Camera* wide = start->_camera.Get()) {
            // `at` is the point looked at, beside and slightly above the start. For a rider at
            // (100, 5, 20) it is (106, 6, 20), and the camera stands at (110, 13, -6).
            const engine::Vector3 at = riderStart + engine::Vector3(6.0f, 1.0f, 0.0f);
            wide->transform()->set_position(at + engine::Vector3(4.0f, 7.0f, -26.0f));
            wide->transform()->LookAt(at);
        }
    }
}

// The choice of who rides first comes before any rider is on the track: the wide view takes the start
// from the built track.
void RaceCameras::OnLevelBuilt() {
    // Leaves the wide view where it was if there is no level or no player mouldset yet.
    const LevelManager* level = LevelManager::Instance();
    const engine::GameObject* mouldset = level != nullptr ? level->PlayerMouldset.Get() : nullptr;
    if (mouldset != nullptr) PlaceWideView(mouldset->transform()->position());
}

// The ghost rides with the player in the timed disciplines (the player's camera films both); in FMX it
// rides its turn alone and its camera plays that turn's intro.
void RaceCameras::OnInstantiateGhosts() {
    Loader* loader = Loader::Instance();
    const auto series = loader != nullptr ? loader->LoadingTrackLevel() : nullptr;
    const IGhostSpawner* spawner = IGhostSpawner::Current();
    if (series == nullptr || series->Discipline() != LevelDisciplineMode::FMX || spawner == nullptr) return;
    for (engine::GameObject* ghost : spawner->SpawnedGhosts()) {
        // A ghost without a replay player or without a body to play is passed over, as there would
        // be nothing to film.
        const ReplayPlayer* player = ghost != nullptr ? ghost->GetComponent<ReplayPlayer>() : nullptr;
        engine::Transform* body = player != nullptr ? player->BodyToPlay.Get() : nullptr;
        // The played body is passed explicitly, which keeps Attach from searching the ghost for a
        // CoreMX.
        if (body != nullptr) Attach(*ghost, RaceCameraSettings::Shipped(), body->gameObject(), true);
    }
}

}  // namespace mx
