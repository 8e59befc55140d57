/*
 * Builds the shadow projector object and points it at the current rider. BuildTrackScene puts the
 * projector and its helper components on one object; Start then subscribes to the level's spawn
 * event, and each spawn hands the new rider's transform to the follow script, which does the
 * moving. Without a level the shadow simply follows nothing.
 */
#include "src/presentation/effects/BikeShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/ShadowProjector.h"
#include "src/presentation/effects/ShadowProjectorFollowScript.h"
#include "src/presentation/effects/ShadowRestarter.h"
#include "src/presentation/effects/UpdateShadowProjectorCamera.h"
#include "src/race/IRaceLevel.h"
#include "src/riding/CoreMX.h"
#include "src/riding/RidingLayers.h"

namespace mx {

namespace {

// Above the body, so the box reaches the ground under both wheels; a bike's length along the track.
constexpr engine::Vector3 kAboveBody{0.0f, 1.0f, 0.0f};
constexpr float kHalfDepth = 0.55f;
constexpr float kLengthToDepth = 2.0f;
// Measured from the projector, which sits 1 above the body, so the shadow ends 4 below the body; a
// bike higher than that over the ground casts none.
constexpr float kReach = 5.0f;
constexpr float kStrength = 0.55f;
constexpr int kMaskSize = 64;

}  // namespace

void BikeShadow::BuildTrackScene() {
    engine::GameObject* go = engine::GameObject::Create(ObjectName);
    // Looking down, its width along the track.
    go->transform()->set_rotation(engine::QuaternionMath::LookRotation({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
    auto* projector = go->AddComponent<engine::ShadowProjector>();
    projector->set_targetTexture(engine::ShadowProjector::MakeBlobTarget(kMaskSize, kLengthToDepth));
    projector->set_orthographicSize(kHalfDepth);
    projector->set_aspect(kLengthToDepth);
    projector->set_farClipPlane(kReach);
    projector->set_strength(kStrength);
    // Layer numbers become bits here; a layer left out of this mask would take the blob on its own
    // surfaces.
    projector->set_ignoreLayers((1 << RidingLayers::Bike) | (1 << RidingLayers::Rider) |
                                (1 << RidingLayers::GhostVisual));
    go->AddComponent<ShadowProjectorFollowScript>()->offset = kAboveBody;
    go->AddComponent<ShadowRestarter>();
    go->AddComponent<UpdateShadowProjectorCamera>()->shadowTextureRenderer = projector;
    go->AddComponent<BikeShadow>();
}

void BikeShadow::Start() {
    IRaceLevel* level = IRaceLevel::Current();
    if (level == nullptr) return;
    level->OnInstantiatePlayer().Add(this, &BikeShadow::OnInstantiatePlayer);
    // Set only once subscribed, so OnDestroy doesn't try to remove a handler that was never added.
    _listening = true;
    OnInstantiatePlayer();  // a rider spawned before this started
}

void BikeShadow::OnDestroy() {
    if (!_listening) return;
    if (IRaceLevel* level = IRaceLevel::Current())
        level->OnInstantiatePlayer().Remove(this, &BikeShadow::OnInstantiatePlayer);
}

// Start calls this too, possibly before any rider exists; the old target is then left as it is.
void BikeShadow::OnInstantiatePlayer() {
    const IRaceLevel* level = IRaceLevel::Current();
    engine::GameObject* rider = level != nullptr ? level->PlayerInstance() : nullptr;
    auto* follow = GetComponent<ShadowProjectorFollowScript>();
    if (rider == nullptr || follow == nullptr) return;
    // The search includes inactive children, and a rider without a riding core is followed by its
    // root.
    CoreMX* core = rider->GetComponentInChildren<CoreMX>(true);
    follow->objectToFollow = core != nullptr ? core->transform() : rider->transform();
}

}  // namespace mx
