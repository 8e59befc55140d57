/*
 * Fits engine sounds to the bikes of a race. The player's bike is handled by event: Start
 * subscribes to the level's spawns, and OnInstantiatePlayer attaches the sound. Ghosts are found
 * by polling in Update, which also connects their sound to the replay. Both ways end in Attach,
 * which builds the sound object and marks the root for the shared listener.
 */
#include "src/presentation/sound/BikeEngineSounds.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/presentation/sound/AudioListenerTarget.h"
#include "src/presentation/sound/SharedAudioListener.h"
#include "src/presentation/sound/VehicleSoundsManager.h"
#include "src/presentation/sound/VehicleSoundsPlayer.h"
#include "src/race/IRaceLevel.h"
#include "src/race/IGhostSpawner.h"
#include "src/replays/ReplayPlayer.h"
#include "src/riding/CoreMX.h"

namespace mx {

VehicleSoundsManager* BikeEngineSounds::Attach(engine::GameObject& root, bool isPlayer, bool ai,
                                               engine::GameObject* body) {
    // Start and the spawn event may both arrive with the same rider; the second gets the first
    // one's manager. The search covers only what lies under `root`, so a given `body` must be
    // there too, or each call would add another sound.
    if (auto* existing = root.GetComponentInChildren<VehicleSoundsManager>(true)) return existing;
    if (body == nullptr) {
        CoreMX* core = root.GetComponentInChildren<CoreMX>(true);
        body = core != nullptr ? core->gameObject() : &root;
    }
    engine::GameObject* sound = engine::GameObject::Create("EngineSound");
    sound->transform()->SetParent(body->transform(), false);
    // The template every pool source copies: full 3D, no Doppler shift on a bike passing the listener.
    auto* mould = sound->AddComponent<engine::AudioSource>();
    // The template only lends its settings, so it must not play by itself.
    mould->set_playOnAwake(false);
    mould->set_spatialBlend(1.0f);
    mould->set_dopplerLevel(0.0f);
    mould->set_minDistance(2.0f);
    mould->set_maxDistance(60.0f);
    auto* player = sound->AddComponent<VehicleSoundsPlayer>();
    player->ASMouldset = mould;
    auto* manager = sound->AddComponent<VehicleSoundsManager>();
    manager->_ai = ai;
    manager->_soundsPlayer = player;
    // A mark already on the root is kept with its own isPlayer value.
    if (root.GetComponent<AudioListenerTarget>() == nullptr)
        root.AddComponent<AudioListenerTarget>()->isPlayer = isPlayer;
    return manager;
}

// Creates two objects: the scene's listener, and the one whose Start and Update give the bikes
// their sounds.
void BikeEngineSounds::BuildTrackScene() {
    engine::GameObject* listener = engine::GameObject::Create("SharedAudioListener");
    listener->AddComponent<engine::AudioListener>();
    listener->AddComponent<SharedAudioListener>();
    engine::GameObject::Create("BikeEngineSounds")->AddComponent<BikeEngineSounds>();
}

void BikeEngineSounds::Start() {
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr) return;
    level->OnInstantiatePlayer().Add(this, &BikeEngineSounds::OnInstantiatePlayer);
    // Remembers that the handler was added, so OnDestroy has something to remove only when Start
    // found a level.
    _listening = true;
    OnInstantiatePlayer();  // a rider spawned before this started
}

void BikeEngineSounds::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &BikeEngineSounds::OnInstantiatePlayer);
}

// Does nothing while no rider exists, as may happen when called from Start.
void BikeEngineSounds::OnInstantiatePlayer() {
    const IRaceLevel* level = IRaceLevel::Current();
    if (engine::GameObject* player = level != nullptr ? level->PlayerInstance() : nullptr) Attach(*player, true, false);
}

}  // namespace mx

namespace mx {

// Checked every frame, so a ghost made at a later race start gets its sound at the next update.
void BikeEngineSounds::Update() {
    IGhostSpawner* spawner = IGhostSpawner::Current();
    if (spawner == nullptr) return;
    for (engine::GameObject* go : spawner->SpawnedGhosts()) {
        ReplayPlayer* ghost = go != nullptr ? go->GetComponent<ReplayPlayer>() : nullptr;
        // Ghosts that already have a manager are skipped, so the attaching and the wiring of
        // inputs below happen once for each.
        if (ghost == nullptr || ghost->GetComponentInChildren<VehicleSoundsManager>(true) != nullptr) continue;
        engine::Transform* body = ghost->BodyToPlay.Get();
        // A ghost without a body to play passes null, and Attach falls back to its riding core or
        // root.
        VehicleSoundsManager* sounds = Attach(*go, false, true, body != nullptr ? body->gameObject() : nullptr);
        // The manager takes its inputs from the ghost's replay here; the player's keeps the inputs
        // it was made with.
        sounds->Inputs = VehicleSoundInputs::OfGhost(*ghost, *sounds);
    }
}

}  // namespace mx
