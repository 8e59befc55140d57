/*
 * Assembles the ghost object of a race in code and answers questions about it through
 * IGhostSpawner. The static restart event drives Respawn, which removes the old ghost, reads the
 * data held by MultiplayerReplaysLoader and wires a new body, hips, look target and visual rig to
 * one ReplayPlayer. The race-start event then sets that player going. Spawning, starting and the
 * accessors share _ghost, so it has to be set before listeners hear of a new ghost.
 */
#include "src/replays/RaceGhost.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/levels/LevelManager.h"
#include "src/race/IRaceLevel.h"
#include "src/race/start/IsReadyToRace.h"
#include "src/replays/BestReplay.h"
#include "src/replays/MultiplayerReplaysLoader.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/abilities/GhostAnimationController.h"
#include "src/riding/abilities/GhostHipsController.h"
#include "src/riding/abilities/IKLeanController.h"
#include "src/riding/abilities/GhostScrubController.h"
#include "src/riding/abilities/LookObjTarget.h"
#include "src/riding/rig/AssignGostJackBikeLateUpdate.h"

namespace mx {

namespace {

// The rig roots of the bikes' models (their rider templates): the ghost's body and hips carry these names.
constexpr const char* kBikeRig = "Bike";
constexpr const char* kRiderRig = "Pelvis";

}  // namespace

void RaceGhost::Awake() {
    IGhostSpawner::set_Current(this);
    IRaceLevel::OnLevelRestartedStatic().Add(this, &RaceGhost::Respawn);
}

void RaceGhost::Start() {
    if (IRaceLevel* level = IRaceLevel::Current()) {
        level->OnRaceStarted().Add(this, &RaceGhost::OnRaceStarted);
        // Remembers that the handler was added, so OnDestroy removes it only in that case.
        _listening = true;
    }
}

void RaceGhost::OnDestroy() {
    IRaceLevel::OnLevelRestartedStatic().Remove(this, &RaceGhost::Respawn);
    if (_listening) {
        // The level is looked up again because it may already be gone by now; then there is
        // nothing to unsubscribe from.
        if (IRaceLevel* level = IRaceLevel::Current()) level->OnRaceStarted().Remove(this, &RaceGhost::OnRaceStarted);
    }
    // Clears the slot only while it still holds this object, so a spawner that registered later
    // stays current.
    if (IGhostSpawner::Current() == this) IGhostSpawner::set_Current(nullptr);
}

std::vector<engine::GameObject*> RaceGhost::SpawnedGhosts() const {
    if (engine::GameObject* ghost = _ghost.Get()) return {ghost};
    return {};
}

void RaceGhost::DestroyAllGhosts() {
    if (engine::GameObject* old = _ghost.Get()) engine::Object::Destroy(old);
    // Resetting here makes the accessors report no ghost at once, whenever the destruction itself
    // takes effect.
    _ghost.Reset();
}

// Empty both when no ghost stands and when the record carries no nickname; callers cannot tell the
// two apart.
std::string RaceGhost::FirstGhostNickname() const {
    const ReplayPlayer* ghost = Ghost();
    if (ghost == nullptr) return {};
    return ghost->currentReplayData.ReplayObject.playerNickname.value_or("");
}

engine::Transform* RaceGhost::FirstGhostBody() const {
    const ReplayPlayer* ghost = Ghost();
    return ghost != nullptr ? ghost->BodyToPlay.Get() : nullptr;
}

ReplayPlayer* RaceGhost::Ghost() const {
    engine::GameObject* ghost = _ghost.Get();
    return ghost != nullptr ? ghost->GetComponent<ReplayPlayer>() : nullptr;
}

void RaceGhost::Respawn() {
    // Comes before the checks below, so a restart that wants no ghost still loses the previous
    // one.
    DestroyAllGhosts();
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->CheckSpawnGhost()) return;
    const std::optional<ReplayData>& data = MultiplayerReplaysLoader::GhostData;
    // Only a list without slots counts as no data; a list whose slots are all empty passes and
    // still gets a ghost.
    if (!data || data->DecodedReplays.empty()) {
        engine::Debug::Log("Ghost: no ghost data for this race");
        return;
    }
    // The ghost's root keeps its depth lane; its body moves along the record inside it.
    engine::GameObject* ghost = engine::GameObject::Create("Ghost");
    // Inactive while it is put together: the components are added and linked first, and activation
    // follows once their references are set.
    ghost->SetActive(false);
    engine::Vector3 lane{0.0f};
    // Without a start object the lane stays at the origin. With a start at z 2 and the default
    // DepthOffset of 1.5, the ghost's root stands at z 3.5.
    if (engine::GameObject* start = level->PlayerMouldset.Get()) lane = start->transform()->position();
    ghost->transform()->set_position({lane.x, lane.y, lane.z + DepthOffset});
    // Named like the rig roots of a bike's model, so the visual rig below follows the body and hips.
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
    // The player gets its own copy, so this ghost keeps its record even if the static data is
    // replaced later.
    player->currentReplayData = *data;
    player->curentReplayIndex = 0;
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
    // These must be the same names the hips and body objects were created with above, or the rig
    // would not match them.
    rig->_rigJack = kRiderRig;
    rig->_rigBike = kBikeRig;
    rig->Visual = ghost->transform();
    rig->VisualMesh = visualMesh->transform();
    rig->AssignMXModels = AssignGostJackBikeLateUpdate::RiderTemplateModels(BestReplay::bikesId());
    rig->BikeId = data->ReplayObject.vehicleId.value_or("");
    ghost->SetActive(true);
    // Stored before the event below, so a listener that calls SpawnedGhosts or FirstGhostBody
    // already finds the new ghost, with its rig assigned.
    _ghost = ghost;
    rig->Assign();
    _onInstantiateGhosts.Invoke();
}

void RaceGhost::OnRaceStarted() {
    // Looked up at the signal, not kept from the spawn, so after a restart the newest ghost
    // starts; without one nothing happens.
    if (ReplayPlayer* player = Ghost()) player->StartCurrentReplay();
}

}  // namespace mx
