/*
 * Places a gear chain and a wind generator beside the start of each built track. The placer
 * subscribes to the level builders it finds in Start, and every finished build leads to
 * OnLevelBuilt, which checks all of them and calls Place for those that have a track but no
 * decorations yet. Place puts everything under one named root, and that name is how a later pass
 * knows the work is done.
 */
#include "src/presentation/decorations/TrackDecorations.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "src/levels/LevelManager.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/presentation/decorations/DecorationParts.h"
#include "src/presentation/decorations/GearsRotation.h"
#include "src/presentation/decorations/WindGenBladesRotation.h"

namespace mx {

namespace {

// Behind the track (away from the camera) and a little ahead of the gate, so the start frames them.
constexpr engine::Vector3 kGearsFromStart{8.0f, 1.5f, 9.0f};
constexpr engine::Vector3 kWindGenFromStart{-14.0f, 0.0f, 18.0f};
constexpr float kMastHeight = 9.0f;

}  // namespace

void TrackDecorations::BuildTrackScene() {
    engine::GameObject::Create("TrackDecorationsPlacer")->AddComponent<TrackDecorations>();
}

engine::Transform* TrackDecorations::Place(engine::Transform& parent, const engine::Vector3& start) {
    engine::GameObject* root = engine::GameObject::Create(RootName);
    // Inactive until the tree is complete, so the rotating components start with their gears and
    // blades in place.
    root->SetActive(false);
    root->transform()->SetParent(&parent, false);
    // The start is a world position, so it is set after parenting; set before, it would be read as
    // an offset from the parent.
    root->transform()->set_position(start);

    // The gear chain: meshing plates of growing size side by side.
    engine::GameObject* gears = engine::GameObject::Create("Gears");
    gears->transform()->SetParent(root->transform(), false);
    gears->transform()->set_localPosition(kGearsFromStart);
    auto* rotation = gears->AddComponent<GearsRotation>();
    rotation->SpeedCoef = 0.25f;
    rotation->GearCoef = 1.0f;
    float x = 0.0f;
    for (int i = 1; i <= Gears; ++i) {
        // Gear 1 is 1.1 wide and puts gear 2 at 0.99; gear 2 is 1.4 wide and puts the next at
        // 2.25. Stepping by 0.9 of the width makes neighbours overlap as if their teeth met.
        const float size = 0.8f + 0.3f * static_cast<float>(i);
        engine::GameObject* gear =
            DecorationParts::Part("Gear" + std::to_string(i), gears->transform(), {x, 0, 0},
                                  DecorationParts::Plate(size, size), engine::Color(0.55f, 0.5f, 0.45f, 1.0f));
        rotation->GearsChain.emplace_back(gear->transform());
        x += size * 0.9f;
    }

    // The wind generator: a mast and its blades turning at the hub.
    engine::GameObject* windGen = engine::GameObject::Create("WindGen");
    windGen->transform()->SetParent(root->transform(), false);
    windGen->transform()->set_localPosition(kWindGenFromStart);
    const engine::Color white(0.92f, 0.92f, 0.92f, 1.0f);
    // Plates are centred on their origin, so half the height puts the mast's foot at the
    // generator's own level.
    DecorationParts::Part("Mast", windGen->transform(), {0, kMastHeight * 0.5f, 0},
                          DecorationParts::Plate(0.4f, kMastHeight), white);
    engine::GameObject* blades = engine::GameObject::Create("Blades");
    blades->transform()->SetParent(windGen->transform(), false);
    // The hub sits at the top of the mast, and the small step in z keeps the blades out of the
    // mast's plane.
    blades->transform()->set_localPosition({0, kMastHeight, -0.3f});
    blades->AddComponent<WindGenBladesRotation>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* blade = engine::GameObject::Create("Blade" + std::to_string(i));
        blade->transform()->SetParent(blades->transform(), false);
        // The blades stand at 0, 120 and 240 degrees around the hub.
        blade->transform()->set_localRotation(engine::QuaternionMath::Euler(0, 0, 120.0f * static_cast<float>(i)));
        // Raised by half its length of 4.4, the vane has its inner end at the hub, so turning the
        // parent swings it around that end.
        DecorationParts::Part("Vane", blade->transform(), {0, 2.2f, 0}, DecorationParts::Plate(0.35f, 4.4f), white);
    }
    root->SetActive(true);
    return root->transform();
}

void TrackDecorations::Start() {
    // Inactive builders are included, and each is remembered so that OnDestroy can unsubscribe
    // from those still alive.
    for (LevelBuilder* builder : engine::Object::FindObjectsOfType<LevelBuilder>(true)) {
        builder->BuildLevelComplete.Add(this, &TrackDecorations::OnLevelBuilt);
        _builders.emplace_back(builder);
    }
    OnLevelBuilt();  // a track built before this started
}

void TrackDecorations::OnDestroy() {
    for (const auto& ref : _builders) {
        if (LevelBuilder* builder = ref.Get())
            builder->BuildLevelComplete.Remove(this, &TrackDecorations::OnLevelBuilt);
    }
}

// Runs for each builder's event and once from Start, so it must be able to repeat without placing
// anything twice.
void TrackDecorations::OnLevelBuilt() {
    const LevelManager* level = LevelManager::Instance();
    const engine::GameObject* mouldset = level != nullptr ? level->PlayerMouldset.Get() : nullptr;
    // The player's mouldset gives the start position; until there is one, nothing is placed and a
    // later build event tries again.
    if (mouldset == nullptr) return;
    for (const auto& ref : _builders) {
        LevelBuilder* builder = ref.Get();
        engine::Transform* track = builder != nullptr ? builder->_trackParent.Get() : nullptr;
        if (track == nullptr || track->childCount() == 0) continue;  // nothing built yet
        engine::Transform* back = builder->_backParent.Get();
        // The back parent is preferred, and the track itself serves where a builder has none.
        engine::Transform* parent = back != nullptr ? back : track;
        // If the root has gone from the parent, the next build places a new one.
        if (parent->Find(RootName) != nullptr) continue;
        Place(*parent, mouldset->transform()->position());
    }
}

}  // namespace mx
