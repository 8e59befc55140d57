#include "src/replays/GhostsSpawner.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/PrefsHelper.h"
#include "src/levels/LevelManager.h"
#include "src/race/IPathSelector.h"
#include "src/race/IRaceLevel.h"
#include "src/race/TrackLevelInfo.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/replays/BestReplay.h"
#include "src/replays/IGhostDresser.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/GhostHipsController.h"
#include "src/riding/abilities/GhostScrubController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"

namespace mx {

namespace {

constexpr const char* kReplayUserId = "ReplayUserId";
// The rig roots of the bikes' models (their rider templates): the ghost's body and hips carry these names.
constexpr const char* kBikeRig = "Bike";
constexpr const char* kRiderRig = "Pelvis";

TrackLevelInfo* Series() {
    Loader* loader = Loader::Instance();
    return loader != nullptr ? loader->LoadingTrackLevel().get() : nullptr;
}

// The override table the ghost's controllers read, in force while it lives: emptied however the
// dress-up ends (a failure, the scene going, the routine stopped), so no later read sees the opponent.
class DressUpTable {
public:
    explicit DressUpTable(const std::map<std::string, std::string>& table) { PrefsHelper::SetCustom(table); }
    ~DressUpTable() { PrefsHelper::ClearCustom(); }
    DressUpTable(const DressUpTable&) = delete;
    DressUpTable& operator=(const DressUpTable&) = delete;
};

}  // namespace

GhostsSpawner* GhostsSpawner::Instance() {
    return _instance.Get();
}

GhostsSpawner::Placement GhostsSpawner::PlacementOf(const TrackLevelInfo& series, int chosenPath, float stepBetween) {
    Placement p;
    p.slot = series.GetReplayIndex();
    if (series.Discipline() == LevelDisciplineMode::FMX) {
        if (series.IsSuddenDeath()) {
            p.slot += chosenPath;
            p.depth = 0.0f;
        } else {
            p.depth = -0.5f;
        }
    } else {
        p.depth = stepBetween;
    }
    return p;
}

void GhostsSpawner::Awake() {
    _instance = this;
    IGhostSpawner::set_Current(this);
    IRaceLevel::OnLevelRestartedStatic().Add(this, &GhostsSpawner::CheckSpawn);
}

void GhostsSpawner::Start() {
    StartCoroutine(ListenForRaceStart());
}

engine::Routine GhostsSpawner::ListenForRaceStart() {
    co_await engine::WaitForSeconds(0.05f);
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnRaceStarted().Add(this, &GhostsSpawner::OnRaceStarted);
        _listening = true;
    }
}

void GhostsSpawner::OnDestroy() {
    IRaceLevel::OnLevelRestartedStatic().Remove(this, &GhostsSpawner::CheckSpawn);
    if (_listening) {
        if (IRaceLevel* level = IRaceLevel::Current())
            level->OnRaceStarted().Remove(this, &GhostsSpawner::OnRaceStarted);
    }
    if (IGhostSpawner::Current() == this) IGhostSpawner::set_Current(nullptr);
    if (_instance.Get() == this) _instance.Reset();
}

std::vector<engine::GameObject*> GhostsSpawner::SpawnedGhosts() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ghost : AddedGhosts)
        if (engine::GameObject* g = ghost.Get()) out.push_back(g);
    return out;
}

std::string GhostsSpawner::FirstGhostNickname() const {
    const ReplayPlayer* ghost = Ghost();
    return ghost != nullptr ? ghost->currentReplayData.ReplayObject.playerNickname.value_or("") : std::string();
}

engine::Transform* GhostsSpawner::FirstGhostBody() const {
    const ReplayPlayer* ghost = Ghost();
    return ghost != nullptr ? ghost->BodyToPlay.Get() : nullptr;
}

ReplayPlayer* GhostsSpawner::Ghost() const {
    for (const auto& ghost : AddedGhosts)
        if (engine::GameObject* g = ghost.Get()) return g->GetComponent<ReplayPlayer>();
    return nullptr;
}

void GhostsSpawner::CheckSpawn() {
    DestroyAll();
    LevelManager* level = LevelManager::Instance();
    if (level != nullptr && level->CheckSpawnGhost()) StartCoroutine(Spawn());
}

void GhostsSpawner::DestroyAll() {
    for (const auto& ghost : AddedGhosts)
        if (engine::GameObject* g = ghost.Get()) engine::Object::Destroy(g);
    AddedGhosts.clear();
}

void GhostsSpawner::OnRaceStarted() {
    for (const auto& ghost : AddedGhosts) {
        engine::GameObject* g = ghost.Get();
        if (ReplayPlayer* player = g != nullptr ? g->GetComponent<ReplayPlayer>() : nullptr)
            player->StartCurrentReplay();
    }
}

engine::GameObject* GhostsSpawner::Template() {
    if (engine::GameObject* held = _mould.Get()) return held;
    // The scene's ghost template: inactive, at the player's start; every ghost is a copy of it.
    engine::GameObject* mould = BuildGhost();
    if (LevelManager* level = LevelManager::Instance()) {
        if (engine::GameObject* start = level->PlayerMouldset.Get()) {
            mould->transform()->set_position(start->transform()->position());
            mould->transform()->set_rotation(start->transform()->rotation());
        }
    }
    _mould = mould;
    return mould;
}

engine::Routine GhostsSpawner::Spawn() {
    l_offset = 0.0f;
    const std::optional<ReplayData>& data = MultiplayerReplaysLoader::GhostData;
    if (!data) {
        engine::Debug::Log("Ghost: no ghost data for this race");
        _onInstantiateGhosts.Invoke();
        co_return;
    }
    engine::GameObject* mould = Template();
    const ReplayObject& record = data->ReplayObject;
    IGhostDresser* dresser = AllServices::Container().Single<IGhostDresser>();
    std::unique_ptr<DressUpTable> table;
    // The exchanged record keeps absent maps as empty ones: a record with no customization key at all
    // leaves the template in its own look (and the next race tries again).
    if (!_isAssigned && (!record.vehicleCustomization.empty() || !record.playerCustomization.empty())) {
        std::map<std::string, std::string> keys(record.vehicleCustomization.begin(), record.vehicleCustomization.end());
        keys.insert(record.playerCustomization.begin(), record.playerCustomization.end());
        keys[kReplayUserId] = record.playerUserId.value_or("");
        table = std::make_unique<DressUpTable>(keys);
        if (dresser != nullptr) co_await dresser->Dress(mould);
        _isAssigned = true;
    }
    const TrackLevelInfo* series = Series();
    const IPathSelector* selector = IPathSelector::Current();
    Placement at;
    if (series != nullptr) at = PlacementOf(*series, selector != nullptr ? selector->CurrentPath() : 0, StepBetween);
    if (series == nullptr || series->Discipline() != LevelDisciplineMode::FMX) {
        l_offset += StepBetween;
        at.depth = l_offset;
    }
    const engine::Vector3 base = mould->transform()->position();
    engine::GameObject* ghost =
        engine::Object::Instantiate(mould, {base.x, base.y, base.z + at.depth}, mould->transform()->rotation());
    ghost->set_name("Ghost");
    auto* player = ghost->GetComponent<ReplayPlayer>();
    player->currentReplayData = *data;
    player->curentReplayIndex = at.slot;
    ghost->SetActive(true);
    // The visual rider and the opponent's bike, following the replayed body and hips.
    if (auto* rig = ghost->GetComponent<AssignGostJackBikeLateUpdate>()) {
        rig->BikeId = record.vehicleId.value_or("");
        rig->Assign();
    }
    AddedGhosts.emplace_back(ghost);
    engine::Debug::Log("curentReplayIndex" + std::to_string(at.slot));
    table.reset();
    _onInstantiateGhosts.Invoke();
}

engine::GameObject* GhostsSpawner::BuildGhost() const {
    // The ghost's root keeps its depth lane; its body moves along the record inside it.
    engine::GameObject* ghost = engine::GameObject::Create("GhostMouldset");
    ghost->SetActive(false);
    // Named like the rig roots of a bike's model, so the visual rig follows the body and hips.
    engine::GameObject* physical = engine::GameObject::Create("Physical");
    physical->transform()->SetParent(ghost->transform(), false);
    engine::GameObject* body = engine::GameObject::Create(kBikeRig);
    body->transform()->SetParent(physical->transform(), false);
    // The body follows the record and touches nothing while it rides; it falls as a ragdoll at a
    // recorded crash and coasts on after the finish.
    auto* rigid = body->AddComponent<engine::Rigidbody>();
    rigid->set_isKinematic(true);
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->set_size({BodySize.x, BodySize.y, BodySize.z});
    box->set_enabled(false);
    engine::GameObject* lookAt = engine::GameObject::Create("LookAt");
    lookAt->transform()->SetParent(body->transform(), false);
    engine::GameObject* hips = engine::GameObject::Create(kRiderRig);
    hips->transform()->SetParent(body->transform(), false);
    // The ghost wears a back patch like the player's rider, so it waits under a cloud at the start too.
    engine::GameObject::Create("Buttpatch")->transform()->SetParent(hips->transform(), false);
    auto* hipsController = body->AddComponent<GhostHipsController>();
    hipsController->Hips = hips->transform();
    auto* look = lookAt->AddComponent<LookObjTarget>();
    look->Body = body->transform();

    ghost->AddComponent<IsReadyToRace>()->AI = true;
    auto* animation = ghost->AddComponent<GhostAnimationController>();
    animation->BodyTransform = body->transform();
    auto* lean = ghost->AddComponent<IKLeanController>();
    animation->LeanController = lean;
    auto* player = ghost->AddComponent<ReplayPlayer>();
    player->BodyToPlay = body->transform();
    player->LookObjTarget = look;
    player->AnimationController = animation;
    player->ScrubController = ghost->AddComponent<GhostScrubController>();
    player->HipsController = hipsController;
    player->IKLeanController = lean;
    player->SourceBody = rigid;
    player->ragdolls_root = body->transform();
    engine::GameObject* visualMesh = engine::GameObject::Create("VisualMesh");
    visualMesh->transform()->SetParent(ghost->transform(), false);
    auto* rig = ghost->AddComponent<AssignGostJackBikeLateUpdate>();
    rig->_rigJack = kRiderRig;
    rig->_rigBike = kBikeRig;
    rig->Visual = ghost->transform();
    rig->VisualMesh = visualMesh->transform();
    rig->AssignMXModels = AssignGostJackBikeLateUpdate::RiderTemplateModels(BestReplay::bikesId());
    return ghost;
}

}  // namespace mx
